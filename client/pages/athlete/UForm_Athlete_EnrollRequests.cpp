// Enrolment business requests: the menu of the request button, the request
// form each item opens, the two immediate unit moves and the filing itself.
// The server decides on every request; the page shows its answer by
// showing the athlete again.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <type_traits>

namespace {

const QString kProvincialSchool = QStringLiteral("省体校");

// What a form opener puts into one of the three fields.
struct FieldSpec {
    const char* label = nullptr;  // null: field and label hidden
    const char* prompt = "";
    QString (*content)(const AthleteRecord&) = nullptr;  // null: emptied
    bool editable = false;
    const char* characters = "";  // the characters accepted; empty: any
    int maxLength = 0;            // 0: no limit
};

struct FormSpec {
    int type;
    const char* title;
    FieldSpec first, second, third;
    bool scoreType;
    int focus;  // 0 none, 1 to 3 the field
};

QString sportOf(const AthleteRecord& a) { return a.sport; }
QString unitOf(const AthleteRecord& a) { return a.unit; }
QString oldUnitOf(const AthleteRecord& a) { return a.oldunit; }
QString unit2Of(const AthleteRecord& a) { return a.unit2; }
QString placeOf(const AthleteRecord& a) { return a.trainingplace; }
QString idCardOf(const AthleteRecord& a) { return a.idcard; }
QString cardNoOf(const AthleteRecord& a) { return a.cardno; }
QString coachOf(const AthleteRecord& a) { return a.coachenroll; }
QString gradeOf(const AthleteRecord& a) { return a.schoolgrade; }
QString scoreUnitOf(const AthleteRecord& a) { return a.ScoreUnitText; }
QString nonLocalFlag(const AthleteRecord& a)
{
    return a.isnonlocal >= 1 ? QStringLiteral("是省外户籍") : QStringLiteral("非省外户籍");
}
QString nonLocalChange(const AthleteRecord& a)
{
    return a.isnonlocal >= 1 ? QStringLiteral("取消省外户籍") : QStringLiteral("设置省外户籍");
}

// A first field that shows a record value, read-only.
constexpr FieldSpec shows(const char* label, QString (*content)(const AthleteRecord&))
{
    return {label, "", content, false, "", 0};
}
// A second field the user types into.
constexpr FieldSpec typed(const char* label, const char* prompt, const char* characters = "", int maxLength = 0)
{
    return {label, prompt, nullptr, true, characters, maxLength};
}
constexpr FieldSpec hidden(const char* prompt = "", const char* label = nullptr)
{
    return {label, prompt, nullptr, true, "", 0};
}

const char* const kDigits = "1234567890";
const char* const kDateChars = "1234567890-";

const FormSpec kEnrollForms[] = {
    {0, "运动员转项申请", shows("原训项目", sportOf), typed("转训项目", "输入项目名称"), hidden(), false, 2},
    {1, "运动员交流申请", shows("原单位", unitOf), typed("交流单位", "输入交流单位"),
     typed("截止年份", "4位数字的年份(永久交流为2099)", kDigits, 4), false, 2},
    {2, "运动员变更注册单位申请", shows("原单位", unitOf), typed("新单位", "输入单位名称"), hidden(), false, 2},
    {3, "运动员训练地点申报", shows("原训练地点", placeOf), typed("新训练地点", "输入地点"),
     typed("截止日期", "日期格式yyyy-mm-dd", kDateChars, 10), false, 2},
    {4, "无身份证注册申请", shows("身份证号", idCardOf), typed("原因说明", "输入原因"), hidden(), false, 2},
    {5, "注册证挂失补办申请", shows("原注册证号", cardNoOf), typed("原因说明", "输入原因"), hidden(), false, 2},
    {6, "全国注册登记", typed("全国注册号", "双击鼠标自动赋值"),
     typed("协议起始时间", "年份-月份yyyy-mm", kDateChars, 7), typed("截止时间", "年份-月份yyyy-mm", kDateChars, 7),
     false, 1},
    {7, "双记分及协议计分申请", typed("双计单位", ""), typed("计分比例%", "1-3位数字的百分比，不要%", kDigits, 3),
     typed("截止年份", "4位数字的年份yyyy", kDigits, 4), true, 1},
    {8, "变更省外户籍申请", shows("原标志", nonLocalFlag), {"新标志", "", nonLocalChange, true, "", 0}, hidden(), false,
     2},
    {10, "交流终止或到期返回", shows("原单位", oldUnitOf), shows("现单位", unitOf), typed("原因说明", "输入原因"),
     false, 3},
    {11, "双计分或协议计分终止或到期取消", {}, {}, typed("原因说明", "输入原因"), false, 3},
    {12, "退役申请", shows("身份证号", idCardOf), typed("原因说明", "输入原因"), hidden(), false, 2},
    {13, "运动员变更带训教练申请", shows("原教练", coachOf), typed("新教练", "输入教练姓名"), hidden(), false, 2},
    {14, "放弃注册资格申请", shows("身份证号", idCardOf), typed("原因说明", "输入原因"), hidden(), false, 2},
    {15, "代表单位与协议计分单位转换", shows("原代表单位", unitOf), {"原协议单位", "无协议单位", scoreUnitOf, false, "", 0},
     hidden("输入原因"), false, 0},
    {17, "运动员变更所属县区申请", shows("原所属县区", unit2Of), typed("新所属县区", "输入县区名称"), hidden(), false, 2},
    {18, "申请退回修改学籍年级", shows("原学籍年级", gradeOf), typed("新学籍年级", "输入规范的学籍年级"), hidden(),
     false, 2},
};

const FormSpec* enrollFormOf(int type)
{
    for (const FormSpec& f : kEnrollForms)
        if (f.type == type)
            return &f;
    return nullptr;
}

void acceptCharacters(QLineEdit* edit, const char* characters, int maxLength)
{
    delete edit->validator();
    if (*characters)
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QLatin1Char('[') + QRegularExpression::escape(QString::fromLatin1(characters))
                               + QStringLiteral("]*")),
            edit));
    else
        edit->setValidator(nullptr);
    edit->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

// Leading and trailing blanks and control characters off.
QString trimmedValue(const QString& text)
{
    qsizetype from = 0, to = text.size();
    auto blank = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

}  // namespace

void TFrmAthlete::createEnrollRequestPanel()
{
    auto make = [](auto* w, QWidget* parent, const char* name, const char* text = nullptr) {
        w->setParent(parent);
        w->setObjectName(QString::fromLatin1(name));
        using T = std::remove_pointer_t<decltype(w)>;
        if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QAbstractButton, T>)
            if (text)
                w->setText(QString::fromUtf8(text));
        return w;
    };
    plRequest2 = make(new QWidget, plInfo, "plRequest2");
    auto* panel = new QVBoxLayout(plRequest2);
    panel->setContentsMargins(0, 0, 0, 0);
    plRequestInfo2 = make(new QWidget, plRequest2, "plRequestInfo2");
    panel->addWidget(plRequestInfo2);
    auto* form = new QGridLayout(plRequestInfo2);
    form->setContentsMargins(0, 0, 0, 0);
    // A stored request is shown disabled (read-only); its texts stay as legible as the form's.
    QPalette palette = plRequestInfo2->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    plRequestInfo2->setPalette(palette);
    lbRequestTitle3 = make(new QLabel, plRequestInfo2, "lbRequestTitle3");
    lbRequestTitle3->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,0,128);"));
    form->addWidget(lbRequestTitle3, 0, 0, 1, 2);
    int row = 1;
    for (auto [label, labelName, edit, editName] :
         {std::tuple{&lbOld, "lbOld", &edtOld, "edtOld"}, {&lbNew, "lbNew", &edtNew, "edtNew"},
          {&lbYear, "lbYear", &edtYear, "edtYear"}}) {
        *label = make(new QLabel, plRequestInfo2, labelName);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *edit = make(new QLineEdit, plRequestInfo2, editName);
        form->addWidget(*label, row, 0);
        form->addWidget(*edit, row++, 1);
    }
    lbEnrollRequestType = make(new QLabel, plRequestInfo2, "lbEnrollRequestType", "计分类别");
    lbEnrollRequestType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setColumnMinimumWidth(0, 90);
    cmbEnrollRequestType->setParent(plRequestInfo2);
    form->addWidget(lbEnrollRequestType, row, 0);
    form->addWidget(cmbEnrollRequestType, row, 1);
    btnRequestApplying = make(new QPushButton, plRequest2, "btnRequestApplying", "提交申请");
    panel->addWidget(btnRequestApplying);
    plApproveButtons2 = make(new QWidget, plRequest2, "plApproveButtons2");
    panel->addWidget(plApproveButtons2);
    auto* review = new QHBoxLayout(plApproveButtons2);
    review->setContentsMargins(0, 0, 0, 0);
    for (auto [ptr, name, text] : {std::tuple{&btnApproveOK2, "btnApproveOK2", "审核通过"},
                                   {&btnApproveFail2, "btnApproveFail2", "审核否决"},
                                   {&btnApproveCancel, "btnApproveCancel", "取消审核"},
                                   {&btnRequestUndo, "btnRequestUndo", "撤销申请"}}) {
        *ptr = make(new QPushButton, plApproveButtons2, name, text);
        review->addWidget(*ptr);
    }
}

void TFrmAthlete::connectEnrollRequests()
{
    pmRequest_Enroll = new QMenu(this);
    pmRequest_Enroll->setObjectName(QStringLiteral("pmRequest_Enroll"));
    using Handler = void (TFrmAthlete::*)(QObject*);
    const std::tuple<QAction**, const char*, const char*, Handler> items[] = {
        {&mChangeUnit, "mChangeUnit", "申请转入省体校", &TFrmAthlete::mChangeUnitClick},
        {&mChangeOldUnit, "mChangeOldUnit", "申请转回原单位", &TFrmAthlete::mChangeOldUnitClick},
        {&mChangeEnrollSport, "mChangeEnrollSport", "申请转项", &TFrmAthlete::mChangeEnrollSportClick},
        {&mExchange, "mExchange", "申请交流", &TFrmAthlete::mExchangeClick},
        {&mUnitModify, "mUnitModify", "申请变更注册单位", &TFrmAthlete::mUnitModifyClick},
        {&mTrainingPlace, "mTrainingPlace", "申报训练地点", &TFrmAthlete::mTrainingPlaceClick},
        {&mDeclareNoIDCard, "mDeclareNoIDCard", "无身份证注册申请", &TFrmAthlete::mDeclareNoIDCardClick},
        {&mCardLost, "mCardLost", "注册证补办申请", &TFrmAthlete::mCardLostClick},
        {&mNationEnroll, "mNationEnroll", "全国注册号登记", &TFrmAthlete::mNationEnrollClick},
        {&mScoreType, "mScoreType", "双记分及协议计分申请", &TFrmAthlete::mScoreTypeClick},
        {&mChangeNonLocal, "mChangeNonLocal", "变更省外户籍标志申请", &TFrmAthlete::mChangeNonLocalClick},
        {&mChangeSchoolGrade, "mChangeSchoolGrade", "申请退回变更学籍年级", &TFrmAthlete::mChangeSchoolGradeClick},
        {&mExchangeCancel, "mExchangeCancel", "交流终止或到期返回申请", &TFrmAthlete::mExchangeCancelClick},
        {&mScoreCancel, "mScoreCancel", "双计分终止或到期取消申请", &TFrmAthlete::mScoreCancelClick},
        {&mChangeCoach, "mChangeCoach", "申请变更带训教练", &TFrmAthlete::mChangeCoachClick},
        {&mRetire, "mRetire", "申请退役", &TFrmAthlete::mRetireClick},
        {&mCancelEnroll, "mCancelEnroll", "申请放弃注册资格", &TFrmAthlete::mCancelEnrollClick},
        {&mInterchange, "mInterchange", "申请转换代表单位与协议计分单位", &TFrmAthlete::mInterchangeClick},
        {&mChangeUnit2, "mChangeUnit2", "申请变更所属县区", &TFrmAthlete::mChangeUnit2Click},
    };
    for (auto [ptr, name, text, handler] : items) {
        QAction* item = pmRequest_Enroll->addAction(QString::fromUtf8(text));
        item->setObjectName(QString::fromLatin1(name));
        *ptr = item;
        connect(item, &QAction::triggered, this, [this, item, handler = handler] { (this->*handler)(item); });
    }
    connect(btnRequest, &QPushButton::clicked, this, [this] { btnRequestClick(btnRequest); });
    connect(btnDeclareNoIDCard, &QPushButton::clicked, this, [this] { mDeclareNoIDCardClick(btnDeclareNoIDCard); });
    connect(btnRequestApplying, &QPushButton::clicked, this, [this] { btnRequestApplyingClick(btnRequestApplying); });
    connect(btnApproveOK2, &QPushButton::clicked, this, [this] { btnApproveOK2Click(btnApproveOK2); });
    connect(btnApproveFail2, &QPushButton::clicked, this, [this] { btnApproveFail2Click(btnApproveFail2); });
    connect(btnApproveCancel, &QPushButton::clicked, this, [this] { btnApproveCancelClick(btnApproveCancel); });
    connect(btnRequestUndo, &QPushButton::clicked, this, [this] { btnRequestUndoClick(btnRequestUndo); });
    new ComboRelay(cmbEnrollRequestType, {[this] { cmbEnrollRequestTypeEnter(cmbEnrollRequestType); },
                                          nullptr,
                                          [this] { cmbEnrollRequestTypeChange(cmbEnrollRequestType); }, nullptr,
                                          nullptr});
    new DoubleClickWatch(edtOld, [this] { edtOldDblClick(edtOld); }, DoubleClickWatch::PassOn);
}

void TFrmAthlete::btnRequestClick(QObject* /*Sender*/)
{
    pmRequest_Enroll->popup(btnRequest->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::ShowEnrollRequestCommand()
{
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower;
    const bool role = ((flag == 20 || flag == 34 || flag == 24) && (power == 2 || power >= 6))
                      || (flag == 30 && (power == 2 || power == 6 || power >= 9)) || (flag == 22 && power >= 9);
    if (!role || ShownRules.changedeclare == 2)
        return;
    const AthleteRecord& a = CurrentAthlete;
    if (ShownRules.enablerequestenroll <= 0 || a.athletetype >= 20)
        return;
    CommandBar.Offer(btnRequest);
    const bool moves = login.orgtype == 1;
    mChangeUnit->setVisible(moves);
    mChangeOldUnit->setVisible(moves);
    if (!moves)
        return;
    const bool atSchool = a.unit == kProvincialSchool;
    mChangeUnit->setEnabled(!atSchool);
    mChangeOldUnit->setEnabled(atSchool && !a.oldunit.isEmpty());
}

// ---- the request form ---------------------------------------------------------

namespace {

void applyField(QLabel* label, QLineEdit* edit, const FieldSpec& spec, const AthleteRecord& a)
{
    const bool shown = spec.label != nullptr;
    label->setVisible(shown);
    edit->setVisible(shown);
    label->setText(spec.label ? QString::fromUtf8(spec.label) : QString());
    edit->setPlaceholderText(QString::fromUtf8(spec.prompt));
    acceptCharacters(edit, spec.characters, spec.maxLength);
    edit->setText(spec.content ? spec.content(a) : QString());
    edit->setReadOnly(!spec.editable);
}

}  // namespace

namespace {

void openForm(TFrmAthlete& page, int type)
{
    const FormSpec& spec = *enrollFormOf(type);
    const AthleteRecord& a = page.CurrentAthlete;
    page.lbRequestTitle3->setText(QString::fromUtf8(spec.title));
    page.RequestKind = type;
    applyField(page.lbOld, page.edtOld, spec.first, a);
    applyField(page.lbNew, page.edtNew, spec.second, a);
    applyField(page.lbYear, page.edtYear, spec.third, a);
    page.lbEnrollRequestType->setVisible(spec.scoreType);
    page.cmbEnrollRequestType->setVisible(spec.scoreType);
    if (spec.scoreType)
        page.cmbEnrollRequestType->setCurrentIndex(-1);
    page.btnRequestApplying->show();
    page.plApproveButtons2->hide();
    page.plRequest2->show();
    page.plRequestInfo2->setEnabled(true);
    page.PlaceEnrollRequestPanel();
    // The form opens under the record: bring it into view.
    for (QWidget* w = page.plRequest2->parentWidget(); w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(page.plRequest2, 0, 0);
            break;
        }
    QLineEdit* focus[] = {nullptr, page.edtOld, page.edtNew, page.edtYear};
    if (QLineEdit* field = focus[spec.focus])
        field->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void TFrmAthlete::mChangeEnrollSportClick(QObject*) { openForm(*this, 0); }
void TFrmAthlete::mExchangeClick(QObject*) { openForm(*this, 1); }
void TFrmAthlete::mUnitModifyClick(QObject*) { openForm(*this, 2); }
void TFrmAthlete::mTrainingPlaceClick(QObject*) { openForm(*this, 3); }
void TFrmAthlete::mDeclareNoIDCardClick(QObject*) { openForm(*this, 4); }
void TFrmAthlete::mCardLostClick(QObject*) { openForm(*this, 5); }
void TFrmAthlete::mNationEnrollClick(QObject*) { openForm(*this, 6); }
void TFrmAthlete::mScoreTypeClick(QObject*) { openForm(*this, 7); }
void TFrmAthlete::mChangeNonLocalClick(QObject*) { openForm(*this, 8); }
void TFrmAthlete::mExchangeCancelClick(QObject*) { openForm(*this, 10); }
void TFrmAthlete::mScoreCancelClick(QObject*) { openForm(*this, 11); }
void TFrmAthlete::mRetireClick(QObject*) { openForm(*this, 12); }
void TFrmAthlete::mChangeCoachClick(QObject*) { openForm(*this, 13); }
void TFrmAthlete::mCancelEnrollClick(QObject*) { openForm(*this, 14); }
void TFrmAthlete::mInterchangeClick(QObject*) { openForm(*this, 15); }
void TFrmAthlete::mChangeUnit2Click(QObject*) { openForm(*this, 17); }
void TFrmAthlete::mChangeSchoolGradeClick(QObject*) { openForm(*this, 18); }

void TFrmAthlete::cmbEnrollRequestTypeEnter(QObject* /*Sender*/)
{
    ScoreTypeEntered = true;
}

void TFrmAthlete::cmbEnrollRequestTypeChange(QObject* /*Sender*/)
{
    const int chosen = cmbEnrollRequestType->currentIndex();
    if (!ScoreTypeEntered || chosen < 0)
        return;
    const QString ratio = ScoreTypeRatios.value(chosen);
    const bool kept = !ratio.isEmpty() && ratio != QLatin1String("0");
    edtNew->setText(kept ? ratio : QString());
    edtNew->setReadOnly(kept);
}

void TFrmAthlete::edtOldDblClick(QObject* /*Sender*/)
{
    if (RequestKind == 6 && edtOld->text().isEmpty())
        edtOld->setText(QStringLiteral("√"));
}

bool TFrmAthlete::EnrollRequestValue(QString& value, QString& refusal) const
{
    const QString first = edtOld->text(), second = edtNew->text(), third = edtYear->text();
    // A "|" typed into a joined field would shift every later value of the stored request.
    auto joined = [&](const QStringList& parts) {
        for (const QString& part : parts)
            if (part.contains(QLatin1Char('|'))) {
                refusal = QStringLiteral("申请内容不能含有字符“|”，请修改后再提交！");
                return false;
            }
        value = parts.join(QLatin1Char('|'));
        return true;
    };
    bool ok = true;
    switch (RequestKind) {
    case 1:
    case 3:
        ok = joined({second, third});
        break;
    case 6:
        ok = joined({trimmedValue(first), trimmedValue(second), trimmedValue(third)});
        break;
    case 7:
        if (cmbEnrollRequestType->currentIndex() < 0) {
            refusal = QStringLiteral("请选择要申请的计分类别！");
            return false;
        }
        ok = joined({cmbEnrollRequestType->currentText(), trimmedValue(first), trimmedValue(third),
                     TDM::ReplaceText(trimmedValue(second), QStringLiteral("%"), QString())});
        break;
    case 8:
        value = CurrentAthlete.isnonlocal < 1 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case 10:
    case 11:
        value = third;
        break;
    default:
        value = second;
        break;
    }
    value = trimmedValue(value);
    return ok;
}

bool TFrmAthlete::SendEnrollRequest(int type, const QString& value)
{
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("requesttype", QString::number(type));
    request.add("requestvalue", value);
    request.add("remark", "");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "requestnew");
    if (!DM->CallOrg(kAthleteRequest, QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    ShowAthlete(CurrentAthlete.athleteid);
    return true;
}

void TFrmAthlete::btnRequestApplyingClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty() || !enrollFormOf(RequestKind))
        return;
    QString value, refusal;
    if (!EnrollRequestValue(value, refusal)) {
        DialogService::ShowMessage(refusal);
        return;
    }
    TRecordCommand::Run(plRequest2, [&] { SendEnrollRequest(RequestKind, value); });
}

void TFrmAthlete::mChangeUnitClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty()
        || TDM::ConfirmDialog(QStringLiteral("继续操作将该运动员的注册单位更改为省体校！\r\r更改后该运动员的所有操作权限"
                                             "均转移到省体校！\r\r请谨慎操作！\r\r是否继续更改？"))
               != DialogService::Yes)
        return;
    SendEnrollRequest(2, kProvincialSchool);
}

void TFrmAthlete::mChangeOldUnitClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty()
        || TDM::ConfirmDialog(QStringLiteral("继续操作将该运动员从省体校转回原单位！\r\r更改后该运动员的所有操作权限均"
                                             "转移到原单位！\r\r请谨慎操作！\r\r是否继续更改？"))
               != DialogService::Yes)
        return;
    SendEnrollRequest(2, CurrentAthlete.oldunit);
}
