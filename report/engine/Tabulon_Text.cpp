/*
 * Splits, indexes and replaces in separated strings and hands a Yes/No question on to
 * DialogService. The functions keep no state and don't call one another.
 */
#include "Tabulon_Text.h"

#include "DialogService.h"

void SplitToStrings(const QString& text, const QString& separator, QStringList& list)
{
    list.clear();
    if (separator.isEmpty()) {
        if (!text.isEmpty())
            list.append(text);
        return;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = text.indexOf(separator, from);
        if (found < 0)
            break;
        list.append(text.mid(from, found - from));
        from = found + 1;
    }
    if (from < text.size())
        list.append(text.mid(from));
}

QString GetSeparatedField(const QString& text, const QString& separator, int index)
{
    // Empty fields are dropped, so an empty result means there is no field of that index, negative
    // ones included.
    if (index < 0)
        return {};
    QStringList fields;
    if (separator.isEmpty()) {
        if (!text.isEmpty())
            fields.append(text);
    } else {
        qsizetype from = 0;
        for (;;) {
            const qsizetype found = text.indexOf(separator, from);
            if (found < 0)
                break;
            // With ";" as separator "a;;b" has two fields: index 1 gives b, index 2 an empty
            // string.
            if (found > from)
                fields.append(text.mid(from, found - from));
            from = found + separator.size();
        }
        if (from < text.size())
            fields.append(text.mid(from));
    }
    return index < fields.size() ? fields[index] : QString();
}

QString AnsiReplaceAll(const QString& text, const QString& from, const QString& to)
{
    // QString::replace with an empty search string would insert the replacement around every
    // character.
    if (from.isEmpty())
        return text;
    QString out = text;
    return out.replace(from, to, Qt::CaseSensitive);
}

int AskYesNo(const QString& question)
{
    return DialogService::Confirm(question);
}
