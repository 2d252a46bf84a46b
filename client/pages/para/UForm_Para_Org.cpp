// The organisation parameter record on the central platform: its fields,
// their saves, the organisations the manager administers and new managing
// organisations.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Position is the code here: OrgFuncTypeText reads entry n for function type n, and the
// function-type combo is filled in the same order, so its index equals the stored number.
// Inserting or moving an entry would relabel existing records.
const char* const kFuncTypes[] = {
    "仅体校管理功能",
    "仅赛事管理（报名+成绩处理）功能",
    "仅运动员注册管理功能",
    "运动员注册+体校管理功能",
    "运动员注册+体校+赛事报名功能",
    "运动员注册+体校+赛事报名及成绩处理功能",
    "训练基地管理模式",
    "运动员注册+赛事报名功能",
    "运动员注册+赛事报名及成绩处理功能",
    "公开赛事类别",
};

}  // namespace

// Types 0 to 8 take their own entry; 9, a negative number or anything larger falls to the last
// one, so the array is not read out of range. Type 5 gives the sixth text, while 12 and -1 both
// give the tenth.
QString TFrmPara::OrgFuncTypeText(int type)
{
    return QString::fromUtf8(kFuncTypes[type >= 0 && type <= 8 ? type : 9]);
}

// Builds the two record panels in a scrolled column, the organisation list beside them and the row
// for a new organisation below. Record controls carry their column name in the "Hint" property and
// join OrgEdits, OrgSwitches or OrgRuleChecks; the expiry date is handled by name. Loading and
// saving work from these lists and hints, so a control left out of its list is neither filled nor
// bound. The binding stands last because it walks the finished lists.
void TFrmPara::createOrgControls()
{
    // The cast needs tabOrgs to have a QVBoxLayout already; this method adds to that layout and
    // does not create it.
    auto* outer = static_cast<QVBoxLayout*>(tabOrgs->layout());
    outer->setContentsMargins(4, 4, 4, 4);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    auto* scroll = new QScrollArea(tabOrgs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    body->addWidget(scroll, 1);

    // The administrator's panel: the record's texts, date and switches.
    plOrgPara_Admin = named(new QWidget(content), "plOrgPara_Admin");
    auto* admin = new QGridLayout(plOrgPara_Admin);
    admin->setContentsMargins(0, 0, 0, 0);
    admin->setColumnStretch(1, 1);
    admin->setColumnStretch(3, 1);
    column->addWidget(plOrgPara_Admin);
    // Counts the fields placed so far. The lambda below captures it by reference, which lets the
    // age grid restart it at 0.
    int cell = 0;
    // Two captioned fields a row; a field may hold a second control (the port).
    auto place = [&](QGridLayout* grid, const char* caption, QWidget* field, QWidget* second = nullptr) {
        // Cell 5 gives row 2 and column 2, so its caption goes to grid column 2 and its field to
        // the stretched column 3.
        const int row = cell / 2;
        const int col = (cell % 2) * 2;
        // The caption shares the field's parent, so locking the panel greys both together.
        auto* label = new QLabel(QString::fromUtf8(caption), field->parentWidget());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, col);
        if (second) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(field, 1);
            pair->addWidget(second);
            grid->addLayout(pair, row, col + 1);
        } else {
            grid->addWidget(field, row, col + 1);
        }
        ++cell;
    };
    // Creates a text field, stores it in the form's member through the reference and registers it
    // in OrgEdits with its column. The ports and the two age limits go through here too, so they
    // load and save like the other texts.
    auto edit = [this](QWidget* parent, QLineEdit*& member, const char* name, const char* column) {
        member = named(new QLineEdit(parent), name);
        member->setProperty("Hint", QString::fromLatin1(column));
        OrgEdits.append(member);
        return member;
    };
    // The member is a reference to the form's pointer, so a table row can fill it and afterwards
    // be compared by it.
    struct TextField {
        QLineEdit*& member;
        const char* name;
        const char* column;
        const char* caption;
    };
    const TextField texts[] = {
        {edtOrgID, "edtOrgID", "OrgID", "机构代码"},
        {edtOrgNo, "edtOrgNo", "OrgNo", "机构序号"},
        {edtOrgPrefix, "edtOrgPrefix", "OrgPrefix", "二级机构代码前缀"},
        {edtOrgName, "edtOrgName", "OrgName", "机构名称"},
        {edtOrgSystemName, "edtOrgSystemName", "OrgSystemName", "系统标题名称"},
        {edtAPP_Server_Address, "edtAPP_Server_Address", "APP_Server_Address", "机构服务器地址"},
        {edtParent_APP_Server_Address, "edtParent_APP_Server_Address", "Parent_APP_Server_Address", "上级机构服务器地址"},
        {edtParentOrgID, "edtParentOrgID", "ParentOrgID", "上级机构代码"},
        {edtParent_Unit, "edtParent_Unit", "Parent_Unit", "上级机构代表单位"},
        {edtInfo_Web_Address, "edtInfo_Web_Address", "Info_Web_Address", "竞赛信息发布地址"},
        {edtApp_Web_Address, "edtApp_Web_Address", "App_Web_Address", "WEB客户端入口地址"},
        {edtInfo_Web_Page, "edtInfo_Web_Page", "Info_Web_Page", "WEB网站门户地址"},
        {edtOrgKey, "edtOrgKey", "OrgKey", "机构关键字"},
        {edtLocalIDCardPrefix, "edtLocalIDCardPrefix", "LocalIDCardPrefix", "本地身份证号前缀"},
    };
    for (const TextField& t : texts) {
        edit(plOrgPara_Admin, t.member, t.name, t.column);
        QLineEdit* port = nullptr;
        // The two server addresses get a narrow port field in the same cell. The port is a column
        // of its own and is saved separately from the address. The comparison works because the
        // edit call above has just filled t.member.
        if (t.member == edtAPP_Server_Address)
            port = edit(plOrgPara_Admin, edtAPP_Server_Port, "edtAPP_Server_Port", "APP_Server_Port");
        else if (t.member == edtParent_APP_Server_Address)
            port = edit(plOrgPara_Admin, edtParent_APP_Server_Port, "edtParent_APP_Server_Port",
                        "Parent_APP_Server_Port");
        if (port)
            port->setFixedWidth(70);
        place(admin, t.caption, t.member, port);
    }
    // The code identifies the record: saveOrgField sends it as the address of each save. It is
    // therefore shown but not editable, and the binding loop at the end leaves it out.
    edtOrgID->setEnabled(false);
    LimitInput(edtOrgNo, "[0-9]*", 3);
    LimitInput(edtOrgPrefix, "[A-Za-z0-9-]*", 3);
    // The date is in none of the three control lists, so LoadOrgFields sets it separately and it
    // gets its own binding below.
    edtExpiringDate = named(new TOptionalDateEdit(plOrgPara_Admin), "edtExpiringDate");
    edtExpiringDate->setProperty("Hint", QStringLiteral("ExpiringDate"));
    place(admin, "服务到期日", edtExpiringDate);

    // A row without an off text is the function type, which takes the ten mode names instead of an
    // off/on pair. In the other rows index 0 is off and 1 is on, the numbers read from and written
    // to the record.
    struct Switch {
        QComboBox*& member;
        const char* name;
        const char* column;
        const char* caption;
        const char* off;
        const char* on;
    };
    const Switch switches[] = {
        {cmbOrgFuncType, "cmbOrgFuncType", "OrgFuncType", "机构代功能模式", nullptr, nullptr},
        {cmbStatus, "cmbStatus", "Status", "机构状态", "关闭", "正常"},
        {cmbAPPStatus, "cmbAPPStatus", "APPStatus", "APP功能状态", "关闭", "开启"},
        {cmbInfoStatus, "cmbInfoStatus", "InfoStatus", "赛事信息发布功能", "关闭", "开启"},
        {cmbEnableFitness, "cmbEnableFitness", "EnableFitness", "身体机能测试功能", "关闭", "开启"},
        {cmbEnableCoachEnroll, "cmbEnableCoachEnroll", "EnableCoachEnroll", "开启教练注册功能", "关闭", "开启"},
        {cmbEnableJudgeEnroll, "cmbEnableJudgeEnroll", "EnableJudgeEnroll", "开启裁判注册功能", "关闭", "开启"},
        {cmbFingerPrintFlag, "cmbFingerPrintFlag", "FingerPrintFlag", "开启指纹验证功能", "关闭", "开启"},
        {cmbIDCardFlag, "cmbIDCardFlag", "IDCardFlag", "开启身份证功能", "关闭", "开启"},
    };
    for (const Switch& s : switches) {
        s.member = named(new QComboBox(plOrgPara_Admin), s.name);
        s.member->setProperty("Hint", QString::fromLatin1(s.column));
        if (s.off) {
            s.member->addItems({QString::fromUtf8(s.off), QString::fromUtf8(s.on)});
        } else {
            // Runs to 9 so that the tenth text is a choice too; the item index is then the type
            // number itself.
            for (int i = 0; i <= 9; ++i)
                s.member->addItem(OrgFuncTypeText(i));
        }
        // Qt selects the first item when an empty combo is filled. Resetting to -1 shows no value
        // until a record has been read.
        s.member->setCurrentIndex(-1);
        OrgSwitches.append(s.member);
        place(admin, s.caption, s.member);
    }

    // The manager's panel: the age limits, the registration rules, the pictures.
    plOrgPara = named(new QWidget(content), "plOrgPara");
    auto* para = new QVBoxLayout(plOrgPara);
    para->setContentsMargins(0, 6, 0, 0);
    column->addWidget(plOrgPara);
    auto* ages = new QGridLayout;
    ages->setColumnStretch(1, 1);
    ages->setColumnStretch(3, 1);
    para->addLayout(ages);
    // The age limits sit in a grid of their own, so the placing starts again at its first cell.
    cell = 0;
    edit(plOrgPara, edtMaxEnrollAge, "edtMaxEnrollAge", "MaxEnrollAge");
    edit(plOrgPara, edtMaxEntryAge_Org, "edtMaxEntryAge_Org", "MaxEntryAge");
    for (QLineEdit* age : {edtMaxEnrollAge, edtMaxEntryAge_Org})
        LimitInput(age, "[0-9]*", 2);
    place(ages, "注册运动员最大年龄", edtMaxEnrollAge);
    place(ages, "参赛运动员最大年龄", edtMaxEntryAge_Org);

    // A rule's caption is the text of its check box, so these rows need no separate label and do
    // not use the placing lambda.
    struct Rule {
        QCheckBox*& member;
        const char* column;
        const char* caption;
    };
    const Rule rules[] = {
        {chkOnlyAddAthleteByIDCard, "OnlyAddAthleteByIDCard", "仅可读身份证添加运动员"},
        {chkEnableAppEnroll, "EnableAppEnroll", "开启APP登记运动员资料功能"},
        {chkEnableCoachAthlete, "EnableCoachAthlete", "允许教练员登记运动员资料"},
        {chkEnableCoachDeclare, "EnableCoachDeclare", "允许教练员申报运动员注册"},
        {chkDisableAddIDCardInCheck, "DisableAddIDCardInCheck", "屏蔽验证时关联身份证功能"},
        {chkDisableEnrollFingerInCheck, "DisableEnrollFingerInCheck", "屏蔽验证时采集指纹功能"},
        {chkExpiredIDCARDNotDeclareFlag, "ExpiredIDCARDNotDeclareFlag", "身份证过期允许申报"},
        {chkExpiredIDCARDNotApproveFlag, "ExpiredIDCARDNotApproveFlag", "身份证过期允许审核通过"},
        {chkAutoModifyBoneAgeByIDCard, "AutoModifyBoneAgeByIDCard", "根据身份证年龄设置参赛年龄"},
        {chkEnableApproveBack, "EnableApproveBack", "审核不通过自动退回补录"},
        {chkEnableConfirmTake, "EnableConfirmTake", "允许年度确认申报时补录指纹"},
        {chkEnableConfirmPhoto, "EnableConfirmPhoto", "允许年度确认申报时补录图片"},
        {chkEnableConfirmModify, "EnableConfirmModify", "允许年度确认申报时修改资料"},
        {chkDisable_PublicQuery, "Disable_PublicQuery", "屏蔽注册资料公示查询功能"},
        {chkBoneAgeTakeType, "BoneAgeTakeType", "注册审核通过以后才能采集骨龄"},
        {chkBoneAgeNoType, "BoneAgeNoType", "指纹比对成功才能生成骨龄序号"},
        {chkCoachUserNeedApprove, "CoachUserNeedApprove", "教练用户需审核通过才有操作权限"},
        {chkEnableAthleteTwice, "EnableAthleteTwice", "允许运动员注册2个项目"},
        {chkDisableAutoDeclare, "DisableAutoDeclare", "不允许登记运动员资料时自动申报"},
        {chkEnableDeclareHKM, "EnableDeclareHKM", "允许港澳运动员注册"},
        {chkNeedUpdateSchoolCard, "NeedUpdateSchoolCard", "年度确认申报必须更新学籍证明"},
        {chkEnableDeclareInfoLack, "EnableDeclareInfoLack", "允许资料不全运动员申报注册"},
        {chkOrgEnableUnitDeclare, "EnableUnitDeclare", "单位资料员默认允许申报注册"},
        {chkDisableEnrollConfirm, "DisableEnrollConfirm", "自动处理年度确认的申报及审核"},
    };
    auto* checks = new QGridLayout;
    para->addLayout(checks);
    int n = 0;
    for (const Rule& r : rules) {
        r.member = new QCheckBox(QString::fromUtf8(r.caption), plOrgPara);
        // Object names are "chk" plus the column, as in chkBoneAgeNoType for BoneAgeNoType. One
        // box breaks the pattern: its column is EnableUnitDeclare but its member has Org in the
        // name, so it is named explicitly.
        r.member->setObjectName(r.member == chkOrgEnableUnitDeclare ? QStringLiteral("chkOrgEnableUnitDeclare")
                                                                    : QStringLiteral("chk") + QLatin1String(r.column));
        r.member->setProperty("Hint", QString::fromLatin1(r.column));
        OrgRuleChecks.append(r.member);
        // Three boxes a row: the eighth, with n at 7, lands in row 2, column 1.
        checks->addWidget(r.member, n / 3, n % 3);
        ++n;
    }

    // The three pictures, each under its caption; the caption's double-click
    // deletes. The two titles one above the other, the logo beside them, so
    // the panel stays narrow enough for the organisation list beside it.
    auto* pictures = new QGridLayout;
    pictures->setColumnStretch(2, 1);
    para->addLayout(pictures);
    // The set and clear entries are pointers to member functions, so one loop can wire the three
    // pictures to their different handlers.
    struct Picture {
        QWidget*& frame;
        QLabel*& image;
        QLabel*& caption;
        const char* frameName;
        const char* imageName;
        const char* captionName;
        const char* text;
        int width, height, row, col;
        void (TFrmPara::*set)();
        void (TFrmPara::*clear)();
    };
    const Picture shown[] = {
        {plOrg_Title, imgOrg_Title, lbOrgTitle, "plOrg_Title", "imgOrg_Title", "lbOrgTitle",
         "机构标题图（WEB用）【1000*200】", 400, 90, 0, 0, &TFrmPara::imgOrg_TitleDblClick, &TFrmPara::lbOrgTitleDblClick},
        {plInterface_Title, imgInterface_Title, lbInterfaceTitle, "plInterface_Title", "imgInterface_Title",
         "lbInterfaceTitle", "客户端动画标题【400*110】", 400, 110, 1, 0, &TFrmPara::imgInterface_TitleDblClick,
         &TFrmPara::lbInterfaceTitleDblClick},
        {plOrg_Logo, imgOrg_Logo, lbOrgLogo, "plOrg_Logo", "imgOrg_Logo", "lbOrgLogo", "客户端机构徽标【120*120】", 120,
         120, 0, 1, &TFrmPara::imgOrg_LogoDblClick, &TFrmPara::lbOrgLogoDblClick},
    };
    for (const Picture& p : shown) {
        auto* box = new QVBoxLayout;
        p.caption = named(new QLabel(QString::fromUtf8(p.text), plOrgPara), p.captionName);
        p.caption->setToolTip(QStringLiteral("双击图片设置，双击标题删除"));
        p.frame = named(new QWidget(plOrgPara), p.frameName);
        // Two pixels more each way leave room for the one-pixel border around the label, which
        // starts at (1, 1): a 400 by 90 picture gets a 402 by 92 frame.
        p.frame->setFixedSize(p.width + 2, p.height + 2);
        // Selecting by object name keeps the border on the frame; a bare rule would be inherited
        // by the label inside it.
        p.frame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid #a0a0a0; }").arg(QLatin1String(p.frameName)));
        // A plain QWidget needs this attribute for its style sheet box to be painted.
        p.frame->setAttribute(Qt::WA_StyledBackground);
        p.image = named(new QLabel(p.frame), p.imageName);
        p.image->setGeometry(1, 1, p.width, p.height);
        p.image->setScaledContents(true);
        box->addWidget(p.caption);
        box->addWidget(p.frame);
        box->addStretch();
        pictures->addLayout(box, p.row, p.col);
        // A locked panel takes no double-click (the watch sees events of disabled controls too).
        new DoubleClickWatch(p.image, [this, image = p.image, set = p.set] {
            if (image->isEnabled())
                (this->*set)();
        });
        new DoubleClickWatch(p.caption, [this, caption = p.caption, clear = p.clear] {
            if (caption->isEnabled())
                (this->*clear)();
        });
    }
    column->addStretch();

    // The organisations the manager administers.
    plOrgs = named(new QWidget(tabOrgs), "plOrgs");
    plOrgs->setFixedWidth(300);
    auto* orgs = new QVBoxLayout(plOrgs);
    orgs->setContentsMargins(0, 0, 0, 0);
    orgs->addWidget(new QLabel(QStringLiteral("管理机构列表（双击显示）"), plOrgs));
    ListOrgs = named(new TItemListView(plOrgs), "ListOrgs");
    orgs->addWidget(ListOrgs, 1);
    body->addWidget(plOrgs);
    connect(ListOrgs, &QListWidget::itemDoubleClicked, this, [this] { ListOrgsDblClick(); });

    // A new managing organisation.
    plOrgNew = named(new QWidget(tabOrgs), "plOrgNew");
    auto* row = new QHBoxLayout(plOrgNew);
    row->setContentsMargins(0, 4, 0, 0);
    // Fields made here get no "Hint" and do not join OrgEdits: they belong to no record yet and
    // are read together by btnAddOrgClick.
    auto newField = [this, row](QLineEdit*& member, const char* name, const char* caption) {
        row->addWidget(new QLabel(QString::fromUtf8(caption), plOrgNew));
        member = named(new QLineEdit(plOrgNew), name);
        row->addWidget(member, 1);
    };
    newField(edtNewOrgID, "edtNewOrgID", "机构代码");
    // The pattern admits digits and the capital letter A, with a length of 4.
    LimitInput(edtNewOrgID, "[0-9A]*", 4);
    newField(edtNewOrgName, "edtNewOrgName", "机构名称");
    newField(edtNewOrgCode, "edtNewOrgCode", "机构简称");
    newField(edtServerAddress, "edtServerAddress", "服务器地址");
    btnAddOrg = named(new QPushButton(QStringLiteral("添加新的赛事管理机构"), plOrgNew), "btnAddOrg");
    row->addWidget(btnAddOrg);
    ConnectRecordCommand(btnAddOrg, LayoutForm, [this] { btnAddOrgClick(); });
    outer->addWidget(plOrgNew);

    // Every field saves itself when the user is done with it (the field binding).
    for (QLineEdit* e : OrgEdits)
        if (e != edtOrgID)
            bindEdit(e, [this, e] { edtOrgNoExit(e); }, [this, e] { edtOrgNoValidate(e); });
    bindDate(edtExpiringDate, true, [this](TOptionalDateEdit*) { edtExpiringDateClosePicker(); });
    // The controls are captured by value, since the loop variables end with the loop while the
    // handlers live on. The handler passes its own control on, so one method serves the whole
    // list.
    for (QComboBox* c : OrgSwitches)
        bindCombo(c, [this, c] { cmbStatusClosePopup(c); });
    for (QCheckBox* b : OrgRuleChecks)
        bindCheck(b, [this, b] { chkOnlyAddAthleteByIDCardChange(b); });
}

// Rebuilds the list from the platform's Info_Org table. Rows carry the organisation's code as
// hidden data, which ListOrgsDblClick reads back to load the record. A failed query gives no rows
// and therefore an empty list, without a message.
void TFrmPara::LoadOrganisations(TItemListView* List)
{
    // The unit selection is shared form state; it is dropped so that no unit chosen earlier stays
    // selected behind the new list.
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    const LoginRecord& login = DM->Login;
    // This object lives until the method returns, so the query and the AddItem calls all run
    // within its lifetime.
    TItemListView::Fill fill(List);
    QString sql = QStringLiteral("select OrgID,OrgName,OrgFuncType,APP_Server_Address,ExpiringDate from Info_Org "
                                 "where OrgType<8");
    // Up to this level the user gets his own organisation and those directly below it, and of
    // these just the ones with a Status above 0. Higher levels get the list without these
    // conditions.
    if (login.userpower <= 188) {
        const QString own = TInterfaceFunc::QuotedSql(login.orgid);
        sql += QStringLiteral(" and (OrgID=") + own + QStringLiteral(" or ParentOrgID=") + own +
               QStringLiteral(") and Status>0");
    }
    sql += QStringLiteral(" order by OrgNo desc,OrgID");
    // The names in the first argument repeat the selected columns in the same order; a column
    // added to the query has to be added there as well before it can be read by name.
    const JsonValue* rows =
        DM->QueryPlatformSql(QStringLiteral("OrgID;OrgName;OrgFuncType;APP_Server_Address;ExpiringDate"), sql);
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto text = [rows, i](const char* column) { return TDM::ArrayText(rows, i, QString::fromLatin1(column)); };
        // A record with an expiry date shows it behind the name, as in "name（2030-12-31到期）"; one
        // without a date shows the bare name.
        QString title = text("OrgName");
        if (!text("ExpiringDate").isEmpty())
            title += QStringLiteral("（") + text("ExpiringDate") + QStringLiteral("到期）");
        // An empty or non-numeric type would convert to 0 and read as the first mode. Passing -1
        // instead selects the last text.
        bool numeric = false;
        const int type = text("OrgFuncType").trimmed().toInt(&numeric);
        JsonValue data = JsonValue::object();
        data.add("orgid", text("OrgID"));
        List->AddItem(title, OrgFuncTypeText(numeric ? type : -1), std::move(data));
    }
}

// Reads one record and fills the controls from it by their "Hint" columns. If the call fails, the
// message is shown and the previous record stays on screen with its flags untouched.
void TFrmPara::LoadOrgFields(const QString& OrgID)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", OrgID);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "orginfo");
    const JsonValue* reply = DM->CallPlatformBusy(kOrgPara, QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // An edit left open must not send its field to the record shown next.
    EditingFlag = false;
    ModifiedFlag = false;
    // True exactly while the code sets the controls, which emit change signals of their own. A new
    // field's setter belongs between here and the line that drops the flag.
    LoadingFlag = true;
    auto column = [](const QWidget* control) { return control->property("Hint").toString(); };
    // The hint is the column name, so a field registered by createOrgControls is filled here
    // without further code.
    for (QLineEdit* e : OrgEdits)
        e->setText(DM->ValueText(reply, 0, column(e)));
    edtExpiringDate->setDateText(DM->ValueText(reply, 0, column(edtExpiringDate)));
    // The stored number is used directly as the index, which is why the order of the combo's items
    // must not change.
    for (QComboBox* c : OrgSwitches)
        TDM::SetComboIndex(c, DM->ValueInt(reply, 0, column(c)));
    for (QCheckBox* b : OrgRuleChecks)
        TDM::SetCheckBox(b, DM->ValueInt(reply, 0, column(b)));
    LoadingFlag = false;
    // Cleared again after the fill, so that the record starts out unedited whatever the setters
    // have triggered.
    EditingFlag = false;
    ModifiedFlag = false;
    // The prefix is remembered just when the user's own record is read, not while he looks at
    // another one. btnAddOrgClick puts it before new codes, so the own record has to be loaded
    // before an organisation is added.
    if (OrgID == login.orgid)
        OwnOrgPrefix = DM->ValueText(reply, 0, QStringLiteral("OrgPrefix"));
    // A record opens locked. The pictures lie inside the manager's panel and are disabled with it,
    // which is what their double-click handlers test.
    plOrgPara_Admin->setEnabled(false);
    plOrgPara->setEnabled(false);
}

// The numbers 1 to 3 are the picture kinds that setOrgPicture and clearOrgPicture use for the same
// labels; the two places must agree.
void TFrmPara::LoadOrgImages(const QString& OrgID)
{
    DM->LoadOrgLogo(OrgID, 1, imgOrg_Title);
    DM->LoadOrgLogo(OrgID, 2, imgInterface_Title);
    DM->LoadOrgLogo(OrgID, 3, imgOrg_Logo);
}

// Works on the selected row. The code is copied out of the item first, then the fields and the
// pictures of that organisation are read.
void TFrmPara::ListOrgsDblClick()
{
    const QList<QListWidgetItem*> chosen = ListOrgs->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString id = TDM::ListItemData(chosen.first(), "orgid");
    LoadOrgFields(id);
    LoadOrgImages(id);
}

// Common end of the field handlers: sends one column of the shown record to the platform. The gate
// decides first whether this event counts as a change to save. A refused save shows the error text
// and leaves the control as the user set it.
void TFrmPara::saveOrgField(QWidget* control, ParaCommit commit)
{
    if (!GateOpen(ParaFamily::Organisation, commit, control))
        return;
    // Taken from the locked code field, so the save goes to the record on screen even when that is
    // not the user's own organisation.
    const QString record = BlanksRemoved(edtOrgID->text());
    QString fieldName, fieldTitle, value;
    // The hint is split into a column name and a title, and both are sent.
    SplitHint(control->property("Hint").toString(), fieldName, fieldTitle);
    FieldValueOf(control, value);
    // The flags drop before the request goes out and also when there is no record, so the same
    // edit is not left pending.
    ModifiedFlag = false;
    EditingFlag = false;
    // No record shown (a read without a row): there is nothing to address.
    if (record.isEmpty())
        return;
    // Has to come before the request is put together, because the pass is copied into it below.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    // The first code says who is asking, this one whose record changes. They differ when the
    // manager edits an organisation below his own.
    request.add("paraorgid", record);
    request.add("mstaffid", login.staffid);
    request.add("functype", "1");
    request.add("fieldname", fieldName);
    request.add("fieldvalue", value);
    request.add("fieldtitle", fieldTitle);
    request.add("userid", login.userid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "setorg");
    if (!DM->CallPlatform(kOrgPara, QString(), &request))
        DialogService::ShowMessage(DM->CallErrorText());
}

// Leaving the field and validating it both report the same kind of commit; the gate in
// saveOrgField decides for each call whether anything is sent.
void TFrmPara::edtOrgNoExit(QWidget* control)
{
    saveOrgField(control, ParaCommit::EditExit);
}

void TFrmPara::edtOrgNoValidate(QWidget* control)
{
    saveOrgField(control, ParaCommit::EditExit);
}

// The date has a single control, so it is named here instead of being passed in.
void TFrmPara::edtExpiringDateClosePicker()
{
    saveOrgField(edtExpiringDate, ParaCommit::DateClosePicker);
}

void TFrmPara::cmbStatusClosePopup(QComboBox* combo)
{
    saveOrgField(combo, ParaCommit::ComboClosePopup);
}

// Serves all rule boxes, not just the one in its name; the box passed in carries the column to
// save.
void TFrmPara::chkOnlyAddAthleteByIDCardChange(QCheckBox* box)
{
    saveOrgField(box, ParaCommit::CheckChange);
}

// Creates an organisation on the platform and then shows its record. The code, the name and the
// short name must be filled, otherwise the click does nothing; the server address may stay empty.
void TFrmPara::btnAddOrgClick()
{
    const QString code = edtNewOrgID->text().trimmed();
    const QString name = edtNewOrgName->text().trimmed();
    const QString shortName = edtNewOrgCode->text().trimmed();
    if (code.isEmpty() || name.isEmpty() || shortName.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("是否确定添加该赛事管理机构？")) != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("functype", "9");
    // At level 188 the user types just the part after his own prefix: with prefix "12" and input
    // "03" the request carries "1203". At other levels the typed code is sent as it is.
    request.add("neworgid", login.userpower == 188 ? OwnOrgPrefix + code : code);
    request.add("orgname", name);
    request.add("shortname", shortName);
    request.add("serverip", edtServerAddress->text().trimmed());
    request.add("paratype", "0");
    request.add("userid", login.userid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "neworg");
    const JsonValue* reply = DM->CallPlatform(kOrgPara, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The code comes from the reply, not from the input, and is copied out before the loads below
    // send further requests.
    const QString id = DM->ValueText(reply, 0, QStringLiteral("orgid"));
    LoadOrgFields(id);
    LoadOrgImages(id);
    // Read again so that the list includes the new organisation.
    LoadOrganisations(ListOrgs);
}
