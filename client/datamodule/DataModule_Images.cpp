// The shared pictures of buttons, lists and trees: each index the client
// shows stands for one meaning and takes that picture from the Adwaita icon
// theme, so the client looks the same on every desktop.
#include "DataModule.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

constexpr int kImageCount = 119;
const QString kIconTheme = QStringLiteral("Adwaita");

struct ImageName {
    int index;
    const char* themeName;
};

// Index → theme icon. An index without a row shows no picture.
constexpr ImageName kImages[] = {
    {0, "window-close-symbolic"},        // close a page or panel ("关闭")
    {2, "emoji-activities-symbolic"},    // event item of the entry tree
    {24, "go-home-symbolic"},            // home page
    {30, "go-next-symbolic"},            // next page of a list
    {35, "application-exit-symbolic"},   // leave the program
    {37, "document-save-symbolic"},      // save
    {45, "window-restore-symbolic"},     // restore the minimised window
    {47, "window-minimize-symbolic"},    // minimise the window
    {56, "avatar-default-symbolic"},     // athlete item of the entry tree
    {61, "emblem-documents-symbolic"},   // entry item of the entry tree
    {64, "user-info-symbolic"},          // the user centre; team item of the entry tree
    {65, "system-users-symbolic"},       // age-group item of the entry tree
    {99, "go-previous-symbolic"},        // previous page of a list
    {108, "document-print-symbolic"},    // print or save as PDF
    {109, "x-office-document-symbolic"}, // save as a Word document
};

void useIconTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList dataIcons =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& path : dataIcons + QStringList{QStringLiteral("/usr/share/icons")}) {
        if (!paths.contains(path) && QDir(path).exists())
            paths << path;
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(kIconTheme);
}

}  // namespace

QString TDM::ImageThemeName(int index)
{
    for (const ImageName& image : kImages)
        if (image.index == index)
            return QString::fromLatin1(image.themeName);
    return {};
}

QList<QIcon> TDM::BuildImageList()
{
    QList<QIcon> images;
    // Pictures need the window system; a data module without one keeps none.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return images;
    useIconTheme();
    for (int i = 0; i < kImageCount; ++i) {
        const QString name = ImageThemeName(i);
        images.append(name.isEmpty() ? QIcon() : QIcon::fromTheme(name));
    }
    return images;
}
