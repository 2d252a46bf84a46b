#pragma once
// The one road to the user for message boxes and Yes/No questions. A box
// breaks lines where the text has carriage returns. Tests switch it to a
// script: nothing is shown, every text is recorded as given and the
// questions take their answers from a queue.

#include <QString>
#include <QStringList>

namespace DialogService {

constexpr int Yes = 6;  // the platform's button results
constexpr int No = 7;

void ShowMessage(const QString& text);
// Yes/No question; Yes or No.
int Confirm(const QString& question);

// Test support.
void UseScript(bool on);
void PushAnswer(int answer);    // next Confirm result; No when the queue is empty
QStringList ShownTexts();       // messages and questions in order
void ClearShownTexts();

}  // namespace DialogService
