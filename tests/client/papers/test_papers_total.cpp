// The statistics page's papers, from its menus and export tree through the
// real report library.
#include "PaperWalkSupport.h"

namespace {

class TotalPapersTest : public PaperWalkTest {};

TEST_F(TotalPapersTest, TheManagersReportMenuBuildsItsStatistics)
{
    logIn("13800000001");
    press("btnAthleteQuery_Manage");
    ASSERT_EQ(window->CurrentLayout, total->LayoutForm);
    const TShownPaper before = ShownPaper();
    chooseFrom(total->btnReport, "MenuItem183");
    ExpectPaper(nextPaper(before), "2026年度示范市体育局青少年运动员年度注册申报统计表（单位统计）", {"示范市少年儿童业余体校"});
    EXPECT_EQ(takeMessages(), QStringList());
}

}  // namespace
