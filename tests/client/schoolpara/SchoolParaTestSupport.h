#pragma once
// The sports-school parameter page over a data module pointed at the
// stand-in, dialogs answered by their script.

#include "HostedPageTestSupport.h"
#include "UForm_SchoolPara.h"

#include <QComboBox>

inline QString u8(const char* text)
{
    return utf8Text(text);
}

using SchoolParaTest = HostedPageTest<TFrmSchoolPara, FrmSchoolPara>;

// The whole demo scenario and its answers.
class SchoolParaDemoTest : public DemoScenarioTest<SchoolParaTest> {
protected:
    // The page opened and the school chosen in its chooser, as the user does;
    // what that sent and showed is forgotten.
    void openSchool(const char* schoolId)
    {
        page->OpenSchoolPara();
        const int row = static_cast<int>(page->SchoolIDs.indexOf(QString::fromLatin1(schoolId)));
        ASSERT_GE(row, 0) << schoolId;
        chooseItem("cmbSchools", row);
        ASSERT_EQ(page->SelectedSchoolID, QString::fromLatin1(schoolId));
        forget();
    }

    void forget()
    {
        server().clearRequests();
        DialogService::ClearShownTexts();
    }
};
