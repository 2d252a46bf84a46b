// A client application whose page throws from a click handler: run by the
// shell tests as its own process, since the exception box ends the program.
// Argument "std" throws a standard exception, anything else an int. Prints
// the texts the exception box showed, one per line, after the loop ended.
#include "Application.h"
#include "DialogService.h"

#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TClientApplication app(argc, argv);
    DialogService::UseScript(true);
    const bool standard = argc > 1 && QByteArray(argv[1]) == "std";

    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* save = new QPushButton(QStringLiteral("保存"), &page);
    layout->addWidget(save);
    QObject::connect(save, &QPushButton::clicked, [standard] {
        if (standard)
            throw std::runtime_error("读取运动员资料失败：数据格式错误");
        throw 42;
    });
    page.show();
    QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });

    const int code = TClientApplication::exec();
    QTextStream out(stdout);
    for (const QString& text : DialogService::ShownTexts())
        out << "shown:" << text << '\n';
    return code;
}
