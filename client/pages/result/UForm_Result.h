#pragma once
// TFrmResult: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmResult : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    void SetNoticeKind(int Kind);
    // The coach plans then cover that school.
    void SetPlanSchool(const QString& SchoolId, const QString& SchoolTitle);
    // One text as both school id and title.
    void SetPlanSchoolId(const QString& SchoolId);
    void OpenBoneAgeCheck();
    void OpenVenueCheck();
    void OpenCoachPlans();
    void OpenNoticesManage();
    void OpenNoticesQuery();

    int PageMode = 4;      // 3 manage, 4 query
    int NoticeKind = 0;    // 0 to 6
    int PageFunction = 0;  // 3 venue check, 4 bone-age check, 7 notices, 9 coach plans
    int VerifyType = 0;    // of the identity check
    QString PlanSchoolId;
    QString PlanSchoolName;
    bool PlanBySchool = false;  // the manage scope
    int OpenCount = 0;

private:
    void createControls();
    void openNotices(int mode);
    void UpdateResultTitle(const QString& Suffix);
};

extern TFrmResult* FrmResult;
