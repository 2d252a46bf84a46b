/*
 * Puts messages and Yes/No questions to the user in modal boxes, or hands them to a script when
 * that is switched on. Both calls look at the one shared script first; with it on they record the
 * text and return at once. The script is guarded by its own lock, so it may be filled and read
 * from different threads.
 */
#include "DialogService.h"

#include "QtChinese.h"

#include <QApplication>
#include <QMessageBox>
#include <QMutex>

#include <deque>

namespace DialogService {
namespace {

struct Script {
    QMutex lock;
    bool on = false;
    std::deque<int> answers;
    QStringList shown;
};

Script& script()
{
    static Script s;
    return s;
}

QString title()
{
    return QStringLiteral("提示");
}

// The system's texts break lines with carriage returns; Qt breaks them at
// line feeds only.
QString displayed(const QString& text)
{
    QString shown = text;
    // Pairs go first: "a\r\nb\rc" becomes three lines, while replacing lone returns first would
    // turn the pair into an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

void ShowMessage(const QString& text)
{
    Script& s = script();
    {
        // The inner block frees the lock before the box opens. The box runs an event loop, and a
        // second message from there would block on this non-recursive mutex.
        QMutexLocker guard(&s.lock);
        if (s.on) {
            s.shown << text;
            return;
        }
    }
    // The report library shows these boxes in programs of its own too.
    QtChinese::Install();
    QMessageBox::information(QApplication::activeWindow(), title(), displayed(text));
}

int Confirm(const QString& question)
{
    Script& s = script();
    {
        QMutexLocker guard(&s.lock);
        if (s.on) {
            s.shown << question;
            if (s.answers.empty())
                return No;
            const int answer = s.answers.front();
            s.answers.pop_front();
            return answer;
        }
    }
    QtChinese::Install();
    const auto button = QMessageBox::question(QApplication::activeWindow(), title(), displayed(question),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Closing the box without choosing Yes counts as No.
    return button == QMessageBox::Yes ? Yes : No;
}

void UseScript(bool on)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.on = on;
    s.answers.clear();
    s.shown.clear();
}

void PushAnswer(int answer)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.answers.push_back(answer);
}

QStringList ShownTexts()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    return s.shown;
}

void ClearShownTexts()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.shown.clear();
}

}  // namespace DialogService
