// The frame of the workbook imports (see DataModule_Import_Frame.h).
#include "DataModule_Import_Frame.h"

#include "DataModule.h"

#include <QLabel>

QString ImportText::Trimmed(const QString& text)
{
    return text;
}

bool ImportText::TermHolds(const TTitleTerm&, const QString&)
{
    return false;
}

bool ImportText::TestHolds(const TTitleTest&, const QString&)
{
    return false;
}

TTitleTest ImportText::AnyOf(TTitleForm form, std::initializer_list<const char*> words)
{
    TTitleTest test;
    for (const char* w : words)
        test.push_back({{form, QString::fromUtf8(w), false}});
    return test;
}

TTitleTest ImportText::Either(TTitleTest first, const TTitleTest& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TTitleTest ImportText::With(TTitleTest test, const TTitleTerm& term)
{
    for (TTitleAlternative& a : test)
        a.push_back(term);
    return test;
}

bool TImportRow::HasColumn(int kind) const
{
    return kind >= 0 && kind < int(Columns.size()) && Columns[kind] > 0;
}

QString TImportRow::Text(int)
{
    return {};
}

bool TImportRow::IsLongNumber(int) const
{
    return false;
}

int ChooseStatusColumn(const TWorkbook&, int, int proposed)
{
    return proposed;
}

int TDM::RunWorkbookImport(const QString&, const TImportRules&, QLabel*)
{
    return -1;
}
