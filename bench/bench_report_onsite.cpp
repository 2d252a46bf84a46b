// On-site documents built and exported through the library's exports
// against the stand-in; the athlete list's figures follow.
#include <QApplication>

void PrintAthleteListFigures();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintAthleteListFigures();
    return 0;
}
