#pragma once
// A document saved as HTML: UTF-8 with its charset declared, the given
// title, pictures embedded as data addresses.

#include <QString>

class QTextDocument;

QString DocumentHtml(const QTextDocument& document, const QString& title);
bool WriteHtml(const QString& target, const QTextDocument& document, const QString& title, QString& error);
