#include "QtChinese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace detail {

// The file type texts Qt 6.4 looks up under a context its catalogue does
// not carry yet.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        static const struct {
            const char* context;
            const char* source;
            const char* text;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "文件夹"},
            {"QAbstractFileIconProvider", "File Folder", "文件夹"},
            {"QAbstractFileIconProvider", "Drive", "驱动器"},
            {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
            {"QAbstractFileIconProvider", "Unknown", "未知"},
            {"QAbstractFileIconProvider", "File", "文件"},
            {"QAbstractFileIconProvider", "%1 File", "%1 文件"},
        };
        if (!context || !sourceText)
            return {};
        for (const auto& t : texts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.text);
        return {};
    }
};

}  // namespace detail

namespace QtChinese {

QTranslator* Install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    const QString name = QStringLiteral("QtChineseCatalogue");
    if (auto* installed = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return installed;
    auto* catalogue = new QTranslator(app);
    if (!catalogue->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return nullptr;
    }
    catalogue->setObjectName(name);
    // A child: it goes when the catalogue's translator goes.
    auto* missing = new detail::MissingQtTexts(catalogue);
    QCoreApplication::installTranslator(missing);
    QCoreApplication::installTranslator(catalogue);
    return catalogue;
}

}  // namespace QtChinese
