// What the registration list tests read back from a built list: its tables,
// cells by athlete and field, the columns handed to the table writer, the
// refusal paper and the SQL sent.
#pragma once

#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "RVEFrame.h"
#include "Report_Form_VCL.h"

#include <QTextDocument>
#include <QTextTable>

#include <string>
#include <vector>

class RegListTest : public ReportWindowTest {
protected:
    // A text for a literal in a seed statement, quotes doubled.
    static std::string sq(const std::string& v)
    {
        std::string out;
        for (char ch : v)
            out += ch == '\'' ? std::string("''") : std::string(1, ch);
        return out;
    }

    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // Column c (after the row number) of every data row of every table.
    QStringList column(int c) const
    {
        QStringList out;
        for (QTextTable* t : tables())
            for (int r = 1; r < t->rows(); ++r)
                out << cellText(t, r, c);
        return out;
    }
    QStringList names() const { return column(1); }
    // The heading row of the first table, after the row number.
    QStringList headers() const
    {
        QStringList out;
        const auto t = tables();
        if (!t.empty())
            for (int c = 1; c < t[0]->columns(); ++c)
                out << cellText(t[0], 0, c);
        return out;
    }
    // The cell of the named field in the row of the athlete name.
    QString cellOf(const QString& name, const QString& field) const
    {
        const TTableDefinition& d = window->myRVE->TableDefinition;
        int c = -1;
        for (int i = 0; i < d.ColumnCount; ++i)
            if (d.Columns[i].FieldName.compare(field, Qt::CaseInsensitive) == 0)
                c = i + 1;
        for (QTextTable* t : tables())
            for (int r = 1; r < t->rows(); ++r)
                if (cellText(t, r, 1) == name)
                    return c < 0 ? QStringLiteral("<no column>") : cellText(t, r, c);
        return QStringLiteral("<no row>");
    }
    // The fields, headers and column entries that reached the table writer,
    // one "field|header|entry" each.
    QStringList definedColumns() const
    {
        QStringList out;
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c) {
            const ColumnDef& col = d.Columns[c];
            QString entry = QString::number(col.Width);
            if (col.Break)
                entry += 'Q';
            if (col.Merge)
                entry += 'K';
            if (col.CheckMark)
                entry += 'B';
            if (col.Align == 2)
                entry += 'C';
            else if (col.Align == 1)
                entry += 'R';
            out << col.FieldName + "|" + col.HeaderText + "|" + entry;
        }
        return out;
    }
    std::string lastSql()
    {
        const auto sent = sqlSent();
        return sent.empty() ? std::string() : sent.back();
    }
    std::string firstSqlStartingWith(const std::string& head)
    {
        for (const std::string& sql : sqlSent())
            if (sql.rfind(head, 0) == 0)
                return sql;
        return {};
    }
    // The build stopped on a refusal paper with this text and no table.
    void expectStop(const QString& message, const std::string& where)
    {
        EXPECT_TRUE(tables().empty()) << where;
        EXPECT_EQ(documentParagraphs(document()).mid(0, 2), QStringList({"无法生成报表", message})) << where;
    }
};
