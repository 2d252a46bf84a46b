// The remarks of the research, medical and team staff on plans and meeting records.
#include "UForm_Result.h"

#include "CodePage.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString kRemarkMethod = QStringLiteral("Interface_CoachPlan_Function");
constexpr int kRemarkSaveImage = 37;

enum class RemarkKind { Research, Medical, Manage };

// What tells one remark kind from the others: its controls, the plan row's
// keys and the save request's title and type.
struct RemarkSlot {
    QWidget* area;
    QPlainTextEdit* memo;
    QPushButton* save;
    const char* textKey;
    const char* writerKey;
    const char* saveTitle;
    const char* saveType;
};

RemarkSlot remarkSlot(const TFrmResult& page, RemarkKind kind)
{
    switch (kind) {
    case RemarkKind::Research:
        return {page.plRemark_Technical, page.edtRemark_Technical, page.btnSave_Technical,
                "technical_remark", "technical_staff", "approvetech", "3"};
    case RemarkKind::Medical:
        return {page.plRemark_Medical, page.edtRemark_Medical, page.btnSave_Medical,
                "medical_remark", "medical_staff", "approvedoctor", "4"};
    case RemarkKind::Manage:
        break;
    }
    return {page.plRemark_Manage, page.edtRemark_Manage, page.btnSave_Manage,
            "manage_remark", "manage_staff", "approveteam", "2"};
}

constexpr RemarkKind kRemarkKinds[] = {RemarkKind::Research, RemarkKind::Medical, RemarkKind::Manage};

bool takesRemarks(int docType)
{
    return docType == 104 || docType == 110;
}

// Who may write a kind's remark while it is empty (the server has the last word).
bool mayWriteRemark(RemarkKind kind, int role, int power, int docType)
{
    switch (kind) {
    case RemarkKind::Research: return role == 30 && power == 0 && takesRemarks(docType);
    case RemarkKind::Medical: return role == 30 && power == 1 && takesRemarks(docType);
    case RemarkKind::Manage: break;
    }
    return (role == 30 && power >= 6 && takesRemarks(docType)) || (role == 23 && power >= 3);
}

// Who is offered to clear a remark he wrote.
bool mayClearRemark(RemarkKind kind, int role, int power)
{
    switch (kind) {
    case RemarkKind::Research: return role == 30 && power == 0;
    case RemarkKind::Medical: return role == 30 && power == 1;
    case RemarkKind::Manage: break;
    }
    return (role == 30 || role == 23) && power >= 6;
}

// A stored remark as the memo shows it: Base64 of code-page-936 lines (a
// text that starts with a byte-order mark is read in its own encoding).
QString storedRemarkText(const QString& base64)
{
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QString text;
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        text = decoder(bytes);
    } else {
        text = FromAnsi(bytes.constData());
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The line break after the last line opens no line of its own.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The memo's lines as the server keeps them: each line ended by CR LF, in
// code page 936, as one Base64 text. False when the text holds a character
// code page 936 cannot hold, which would come back as another one.
bool remarkBase64(const QString& memoText, QString& base64)
{
    QStringList lines = memoText.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QString stream;
    for (const QString& line : lines)
        stream += line + QStringLiteral("\r\n");
    const AnsiText ansi(stream);
    const QByteArray bytes(ansi.c_str());
    if (FromAnsi(bytes.constData()) != stream)
        return false;
    base64 = QString::fromLatin1(bytes.toBase64());
    return true;
}

// A right click anywhere in a remark area, a disabled one too (a written
// remark), offers the area's menu.
class RemarkAreaMenuRelay : public QObject {
public:
    RemarkAreaMenuRelay(QWidget* area, QMenu* menu) : QObject(area), menu(menu) { area->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* menu;
};

}  // namespace

void TFrmResult::createRemarkControls()
{
    auto* panelLayout = new QVBoxLayout(plPlanRemark);
    panelLayout->setContentsMargins(0, 4, 0, 0);
    panelLayout->setSpacing(4);
    const QIcon saveIcon = DM ? DM->ImageList1.value(kRemarkSaveImage) : QIcon();

    const auto makeArea = [&](const char* areaName, const char* caption, const char* memoName, const char* saveName,
                              QWidget*& area, QPlainTextEdit*& memo, QPushButton*& save) {
        area = named(new QFrame(plPlanRemark), areaName);
        static_cast<QFrame*>(area)->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(area);
        row->setContentsMargins(4, 2, 4, 2);
        auto* column = new QVBoxLayout;
        auto* label = new QLabel(QString::fromUtf8(caption), area);
        label->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
        column->addWidget(label);
        memo = named(new QPlainTextEdit(area), memoName);
        memo->setFixedHeight(64);
        column->addWidget(memo);
        row->addLayout(column, 1);
        save = named(new QPushButton(saveIcon, QStringLiteral("提交保存"), area), saveName);
        save->setEnabled(false);
        row->addWidget(save, 0, Qt::AlignBottom);
        new FocusRelay(memo, [this] { edtRemark_ManageEnter(); }, {});
        area->hide();
        panelLayout->addWidget(area);
    };
    makeArea("plRemark_Technical", "科研工作意见：", "edtRemark_Technical", "btnSave_Technical", plRemark_Technical,
             edtRemark_Technical, btnSave_Technical);
    makeArea("plRemark_Medical", "医务工作意见：", "edtRemark_Medical", "btnSave_Medical", plRemark_Medical,
             edtRemark_Medical, btnSave_Medical);
    makeArea("plRemark_Manage", "项目（队伍）意见：", "edtRemark_Manage", "btnSave_Manage", plRemark_Manage,
             edtRemark_Manage, btnSave_Manage);

    connect(edtRemark_Technical, &QPlainTextEdit::textChanged, this, [this] { edtRemark_TechnicalChange(); });
    connect(edtRemark_Medical, &QPlainTextEdit::textChanged, this, [this] { edtRemark_MedicalChange(); });
    connect(edtRemark_Manage, &QPlainTextEdit::textChanged, this, [this] { edtRemark_ManageChange(); });
    connect(btnSave_Technical, &QPushButton::clicked, this, [this] { btnSave_TechnicalClick(); });
    connect(btnSave_Medical, &QPushButton::clicked, this, [this] { btnSave_MedicalClick(); });
    connect(btnSave_Manage, &QPushButton::clicked, this, [this] { btnSave_ManageClick(); });

    // The research and medical areas clear by their own menus; the management
    // remark's writer clears it from the plan list's menu, so that area offers
    // none and its memo keeps the edit menu.
    pmDeleteRemark_Technical = named(new QMenu(this), "pmDeleteRemark_Technical");
    mDeleteRemark_Technical =
        named(pmDeleteRemark_Technical->addAction(QStringLiteral("清除已做批注")), "mDeleteRemark_Technical");
    connect(mDeleteRemark_Technical, &QAction::triggered, this, [this] { mDeleteRemark_TechnicalClick(); });
    pmDeleteRemark_Medical = named(new QMenu(this), "pmDeleteRemark_Medical");
    mDeleteRemark_Medical =
        named(pmDeleteRemark_Medical->addAction(QStringLiteral("清除已做批注")), "mDeleteRemark_Medical");
    connect(mDeleteRemark_Medical, &QAction::triggered, this, [this] { mDeleteRemark_MedicalClick(); });
    for (const auto& [area, memo, menu] : {std::tuple{plRemark_Technical, edtRemark_Technical, pmDeleteRemark_Technical},
                                           std::tuple{plRemark_Medical, edtRemark_Medical, pmDeleteRemark_Medical}}) {
        // The memo passes its right clicks on to the area.
        memo->setContextMenuPolicy(Qt::NoContextMenu);
        new RemarkAreaMenuRelay(area, menu);
    }

    if (mDeleteRemark)
        connect(mDeleteRemark, &QAction::triggered, this, [this] { mDeleteRemarkClick(); });
}

void TFrmResult::ShowPlanRemarks(QListWidgetItem* Item)
{
    if (!Item || !DM)
        return;
    const bool shown = takesRemarks(SelectedPlanDocType);
    if (mDeleteRemark)
        mDeleteRemark->setVisible(false);
    const int role = DM->Login.userflag;
    const int power = DM->Login.userpower;
    bool offerClear = false;
    for (const RemarkKind kind : kRemarkKinds) {
        const RemarkSlot slot = remarkSlot(*this, kind);
        slot.area->setVisible(shown);
        const QString stored = TDM::ListItemData(Item, slot.textKey);
        // Filling the memo is no change of the user's.
        const QSignalBlocker quiet(slot.memo);
        slot.memo->clear();
        if (!stored.isEmpty()) {
            slot.memo->setPlainText(storedRemarkText(stored));
            // A written remark is read-only for everyone; its writer clears it.
            slot.area->setEnabled(false);
            if (TDM::ListItemData(Item, slot.writerKey) == DM->Login.name && mayClearRemark(kind, role, power))
                offerClear = true;
        } else {
            slot.area->setEnabled(mayWriteRemark(kind, role, power, SelectedPlanDocType));
        }
        slot.save->setEnabled(false);
    }
    if (mDeleteRemark && offerClear)
        mDeleteRemark->setVisible(true);
}

void TFrmResult::HidePlanRemarks()
{
    for (const RemarkKind kind : kRemarkKinds) {
        const RemarkSlot slot = remarkSlot(*this, kind);
        if (!slot.area)
            continue;
        slot.area->hide();
        const QSignalBlocker quiet(slot.memo);
        slot.memo->clear();
        slot.save->setEnabled(false);
    }
    RemarkEditing = false;
    RemarkChanged = false;
}

void TFrmResult::edtRemark_ManageEnter()
{
    if (RemarkEditing)
        return;
    RemarkEditing = true;
    RemarkChanged = false;
}

namespace {

// Each memo's first change after entering enables its own save button, so
// that a second remark can be saved after the first.
void remarkMemoChanged(TFrmResult& page, QPushButton* save)
{
    if (!page.RemarkEditing)
        return;
    page.RemarkChanged = true;
    if (save && !save->isEnabled())
        save->setEnabled(true);
}

void savePlanRemark(TFrmResult& page, RemarkKind kind)
{
    if (page.SelectedDocId.isEmpty() || page.SelectedPlanStaffId.isEmpty())
        return;
    const RemarkSlot slot = remarkSlot(page, kind);
    const QString text = slot.memo->toPlainText();
    // Blank lines alone would store a remark nobody can read and lock the area.
    if (text.trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入训科医工作意见！"));
        return;
    }
    QString base64;
    if (!remarkBase64(text, base64)) {
        DialogService::ShowMessage(QStringLiteral("工作意见中含有无法保存的字符，请修改后再提交！"));
        return;
    }
    DM->RefreshFunctionPass();
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functype", slot.saveType);
    request.add("functitle", slot.saveTitle);
    request.add("docid", page.SelectedDocId);
    request.add("staffid", page.SelectedPlanStaffId);
    if (!DM->CallOrgWithData(kRemarkMethod, QString(), &request, base64, false)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    page.treeCoachsClick(page.treeCoachs);
}

void clearPlanRemark(TFrmResult& page, const char* title, const char* type)
{
    if (page.SelectedDocId.isEmpty() || page.SelectedPlanStaffId.isEmpty())
        return;
    DM->RefreshFunctionPass();
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functype", type);
    request.add("functitle", title);
    request.add("docid", page.SelectedDocId);
    request.add("staffid", page.SelectedPlanStaffId);
    if (!DM->CallOrg(kRemarkMethod, QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    page.treeCoachsClick(page.treeCoachs);
}

}  // namespace

void TFrmResult::edtRemark_TechnicalChange()
{
    remarkMemoChanged(*this, btnSave_Technical);
}

void TFrmResult::edtRemark_MedicalChange()
{
    remarkMemoChanged(*this, btnSave_Medical);
}

void TFrmResult::edtRemark_ManageChange()
{
    remarkMemoChanged(*this, btnSave_Manage);
}

void TFrmResult::btnSave_TechnicalClick()
{
    savePlanRemark(*this, RemarkKind::Research);
}

void TFrmResult::btnSave_MedicalClick()
{
    savePlanRemark(*this, RemarkKind::Medical);
}

void TFrmResult::btnSave_ManageClick()
{
    savePlanRemark(*this, RemarkKind::Manage);
}

void TFrmResult::mDeleteRemark_TechnicalClick()
{
    clearPlanRemark(*this, "undotech", "6");
}

void TFrmResult::mDeleteRemark_MedicalClick()
{
    clearPlanRemark(*this, "undodoctor", "7");
}

void TFrmResult::mDeleteRemarkClick()
{
    clearPlanRemark(*this, "undo", "8");
}
