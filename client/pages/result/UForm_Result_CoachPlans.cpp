// The coach plan tab: the coach tree and the plan list of one leaf.
#include "UForm_Result.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Both the tree and the plan list are asked from this method; functitle is plancoachlist for the
// one and planlist for the other.
const QString kPlanTreeMethod = QStringLiteral("Interface_School_Function");

// One open node of a tree level: the value that opened it and the documents
// counted under it so far.
struct PlanTreeOpenNode {
    // Null while no node is open at this level, which is what makes the next row open one.
    QTreeWidgetItem* item = nullptr;
    QString value;
    int documents = 0;
};

// A node closes with its total; one that holds no document keeps its bare text.
void closePlanTreeNode(PlanTreeOpenNode& node)
{
    // A level that was never opened has no item and is merely reset, so closing is harmless on the
    // first row and after an empty result.
    if (node.item)
        node.item->setText(0, node.item->text(0) + TreeBuild::CountSuffix(node.documents, QStringLiteral("篇")));
    node = PlanTreeOpenNode();
}

// Group, document type, coach or year-month, then one leaf per row. A value
// that differs from the row before opens a new node, so the server sends the
// rows sorted; the root's total is returned.
int buildPlanTreeLevels(QTreeWidgetItem* root, const JsonValue* rows, bool byCoach)
{
    // The three levels open at the moment. The third holds the coach when byCoach is set and the
    // year-month otherwise; the leaf shows the other of the two. Two rows of one coach with counts
    // 3 and 2 give one coach node with a total of 5 and two leaves.
    PlanTreeOpenNode group, type, third;
    int total = 0;
    const int count = TreeBuild::RowsCount(rows);
    for (int i = 0; i < count; ++i) {
        const QString groupName = TDM::ArrayText(rows, i, QStringLiteral("groupname"));
        const QString docType = TDM::ArrayText(rows, i, QStringLiteral("doctype"));
        const QString name = TDM::ArrayText(rows, i, QStringLiteral("name"));
        const QString year = TDM::ArrayText(rows, i, QStringLiteral("planyear"));
        const QString month = TDM::ArrayText(rows, i, QStringLiteral("planmonth"));
        const QString counts = TDM::ArrayText(rows, i, QStringLiteral("counts"));
        // A new group closes the levels below it too. Closing sets their items to null, so the
        // next tests open a new type and third node even if their values equal those of the row
        // before; otherwise the new group's leaves would hang under the old one. Rows ordered A,
        // B, A would give two nodes for A.
        if (!group.item || groupName != group.value) {
            closePlanTreeNode(third);
            closePlanTreeNode(type);
            closePlanTreeNode(group);
            group.item = TreeBuild::AddItem(root, groupName);
            group.value = groupName;
        }
        if (!type.item || docType != type.value) {
            closePlanTreeNode(third);
            closePlanTreeNode(type);
            type.item = TreeBuild::AddItem(group.item, docType);
            type.value = docType;
        }
        const QString thirdValue = byCoach ? name : year + month;
        if (!third.item || thirdValue != third.value) {
            closePlanTreeNode(third);
            third.item = TreeBuild::AddItem(type.item, thirdValue);
            third.value = thirdValue;
        }
        const QString leafText = (byCoach ? year + month : name) + QStringLiteral("【") + counts + QStringLiteral("篇】");
        // The leaf carries the values that treeCoachsClick sends to LoadPlanList and samePlanNode
        // compares. Its "doctype" is the number from the doctypeint column, not the text shown on
        // the type node.
        TreeBuild::AddItem(third.item, leafText,
                           TreeBuild::NodeObject({{"schoolid", TDM::ArrayText(rows, i, QStringLiteral("schoolid"))},
                                                  {"groupname", groupName},
                                                  {"staffid", TDM::ArrayText(rows, i, QStringLiteral("staffid"))},
                                                  {"planyear", year},
                                                  {"planmonth", month},
                                                  {"docclass", TDM::ArrayText(rows, i, QStringLiteral("docclass"))},
                                                  {"doctype", TDM::ArrayText(rows, i, QStringLiteral("doctypeint"))},
                                                  {"name", name}}));
        // A count that is no whole number adds nothing.
        const int documents = WholeNumberOr(counts, 0);
        group.documents += documents;
        type.documents += documents;
        third.documents += documents;
        total += documents;
    }
    // The last row has no successor to close its nodes, so the open ones get their totals here.
    closePlanTreeNode(third);
    closePlanTreeNode(type);
    closePlanTreeNode(group);
    return total;
}

// The values that identify a leaf across a reload. The document count is left out on purpose of
// the comparison: a leaf that went from 3 documents to 2 still has to match.
const char* const kPlanNodeKeys[] = {"schoolid", "groupname", "staffid", "planyear",
                                     "planmonth", "docclass",  "doctype", "name"};

bool samePlanNode(const QTreeWidgetItem* item, const QTreeWidgetItem* other)
{
    for (const char* key : kPlanNodeKeys)
        if (TreeBuild::NodeText(item, key) != TreeBuild::NodeText(other, key))
            return false;
    return true;
}

// The item of the plan list: its text with the writers of its remarks.
QString planItemText(const JsonValue* rows, int i)
{
    // Starts with the document name and adds one tab-separated part for each writer present, in
    // the order team, research, medical. A document without remarks shows its name alone.
    QString text = TDM::ArrayText(rows, i, QStringLiteral("docname"));
    const std::pair<const char*, const char*> writers[] = {
        {"manage_staff", "队伍意见【"}, {"technical_staff", "科研意见【"}, {"medical_staff", "医务意见【"}};
    for (const auto& [key, caption] : writers) {
        const QString writer = TDM::ArrayText(rows, i, QString::fromLatin1(key));
        if (!writer.isEmpty())
            text += QLatin1Char('\t') + QString::fromUtf8(caption) + writer + QStringLiteral("】");
    }
    return text;
}

// Gives a list row the values that later clicks read back through ListItemData, so choosing a row
// needs no further request for them.
JsonValue planItemData(const JsonValue* rows, int i)
{
    JsonValue data = JsonValue::object();
    // Pairs of item key and server column. They differ only for "doctype", filled from doctypeint,
    // because ListCoachPlansItemClick reads it as a whole number; the readable type goes into the
    // row's detail line.
    static const std::pair<const char*, const char*> keys[] = {
        {"docid", "docid"},
        {"docname", "docname"},
        {"filename", "filename"},
        {"docstatus", "docstatus"},
        {"doctype", "doctypeint"},
        {"staffid", "staffid"},
        {"schoolid", "schoolid"},
        {"technical_remark", "technical_remark"},
        {"medical_remark", "medical_remark"},
        {"manage_remark", "manage_remark"},
        {"technical_staff", "technical_staff"},
        {"medical_staff", "medical_staff"},
        {"manage_staff", "manage_staff"},
        {"technical_time", "technical_time"},
        {"medical_time", "medical_time"},
        {"manage_time", "manage_time"},
    };
    for (const auto& [key, column] : keys)
        data.add(key, TDM::ArrayText(rows, i, QString::fromLatin1(column)));
    return data;
}

}  // namespace

// Builds the tab in three columns: options and tree, plan list, file functions. The order matters
// in places: initial states are set before their signals are connected, and the list exists before
// createPlanFileControls is called.
void TFrmResult::createPlanControls()
{
    auto* tabLayout = new QHBoxLayout(tabCoachPlan);
    tabLayout->setContentsMargins(4, 4, 4, 4);

    auto* left = new QWidget(tabCoachPlan);
    left->setFixedWidth(290);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    chkOnlyHave = named(new QCheckBox(QStringLiteral("仅显示已有计划的教练名单"), left), "chkOnlyHave");
    // Set before the connections below, as is the checked radio button, so building the page
    // starts no reload.
    chkOnlyHave->setChecked(true);
    rdOrderCoach = named(new QRadioButton(QStringLiteral("按教练姓名汇总排序"), left), "rdOrderCoach");
    raOrderYearMonth = named(new QRadioButton(QStringLiteral("按年度月份汇总排序"), left), "raOrderYearMonth");
    rdOrderCoach->setChecked(true);
    // Entering an option sets PlanOptionEntered, and the change handlers reload the tree only
    // while it is set. This keeps a change made by code from sending a request. Both radio buttons
    // share one enter handler.
    new FocusRelay(chkOnlyHave, [this] { chkOnlyHaveEnter(); }, {});
    new FocusRelay(rdOrderCoach, [this] { rdOrderCoachEnter(); }, {});
    new FocusRelay(raOrderYearMonth, [this] { rdOrderCoachEnter(); }, {});
    connect(chkOnlyHave, &QCheckBox::toggled, this, [this] { chkOnlyHaveChange(); });
    connect(rdOrderCoach, &QRadioButton::toggled, this, [this] { rdOrderCoachChange(); });
    connect(raOrderYearMonth, &QRadioButton::toggled, this, [this] { raOrderYearMonthChange(); });
    leftLayout->addWidget(chkOnlyHave);
    auto* order = new QHBoxLayout;
    order->addWidget(rdOrderCoach);
    order->addWidget(raOrderYearMonth);
    leftLayout->addLayout(order);

    treeCoachs = named(new QTreeWidget(left), "treeCoachs");
    treeCoachs->setHeaderHidden(true);
    treeCoachs->setAlternatingRowColors(true);
    new WholeCaptions(treeCoachs);
    connect(treeCoachs, &QTreeWidget::itemClicked, this, [this] { treeCoachsClick(treeCoachs); });
    leftLayout->addWidget(treeCoachs, 1);
    tabLayout->addWidget(left);

    plPlanList = named(new QWidget(tabCoachPlan), "plPlanList");
    auto* listLayout = new QVBoxLayout(plPlanList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    lbCoachPlanList = named(new QLabel(plPlanList), "lbCoachPlanList");
    QFont captionFont = lbCoachPlanList->font();
    captionFont.setPointSize(12);
    lbCoachPlanList->setFont(captionFont);
    lbCoachPlanList->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
    // Without an explicit minimum a label that does not wrap asks for the full width of its text,
    // so a long caption would keep the column from shrinking.
    lbCoachPlanList->setMinimumWidth(1);
    listLayout->addWidget(lbCoachPlanList);

    plCoachPlan = named(new QWidget(plPlanList), "plCoachPlan");
    auto* planLayout = new QVBoxLayout(plCoachPlan);
    planLayout->setContentsMargins(0, 0, 0, 0);
    ListCoachPlans = named(new TItemListView(plCoachPlan), "ListCoachPlans");
    ListCoachPlans->setButtonWidth(56);
    ListCoachPlans->setButtonText(QStringLiteral("操作"));
    ListCoachPlans->setSearchVisible(true);
    connect(ListCoachPlans, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListCoachPlansItemClick(item); });
    planLayout->addWidget(ListCoachPlans, 1);

    // The sport chooser is never shown; it takes no part in the requests.
    plPlanSport = named(new QWidget(plCoachPlan), "plPlanSport");
    auto* sportLayout = new QHBoxLayout(plPlanSport);
    sportLayout->setContentsMargins(0, 0, 0, 0);
    sportLayout->addWidget(new QLabel(QStringLiteral("选择项目："), plPlanSport));
    edtPlanSport = named(new TComboEdit(plPlanSport), "edtPlanSport");
    edtPlanSport->addItems({QStringLiteral("年度计划"), QStringLiteral("夏训计划"), QStringLiteral("冬训计划"),
                            QStringLiteral("周计划"), QStringLiteral("课时计划"), QStringLiteral("训科医周例会记录"),
                            QStringLiteral("年度总结"), QStringLiteral("夏训总结"), QStringLiteral("冬训总结"),
                            QStringLiteral("周总结")});
    // Adding the items selected the first one; the choice is cleared before the connection, or
    // edtPlanSportChange would run during construction.
    edtPlanSport->setCurrentIndex(-1);
    connect(edtPlanSport, &QComboBox::currentIndexChanged, this, [this] { edtPlanSportChange(); });
    sportLayout->addWidget(edtPlanSport, 1);
    plPlanSport->hide();
    planLayout->addWidget(plPlanSport);

    plPlanRemark = named(new QWidget(plCoachPlan), "plPlanRemark");
    planLayout->addWidget(plPlanRemark);
    listLayout->addWidget(plCoachPlan, 1);
    tabLayout->addWidget(plPlanList, 1);

    // Has to follow the creation of ListCoachPlans, because the callee connects the row button and
    // the context menu only if the list is there.
    createPlanFileControls();
    if (plFunc_Plan)
        tabLayout->addWidget(plFunc_Plan);
    createRemarkControls();
}

// Rebuilds the tree from the server and resets what hung on the old one: the plan list, the coach
// name, the option flag and the remarks. Without a school id or DM it returns before touching
// anything, so the old tree and the flag stay as they were.
void TFrmResult::LoadPlanCoachTree()
{
    if (PlanSchoolId.isEmpty() || !DM)
        return;
    {
        TItemListView::Fill emptied(ListCoachPlans);
        ListCoachPlans->clearSearch();
    }
    // The error text is kept outside the block, so the message box appears only after the fill
    // scope with its wait cursor has ended.
    QString failure;
    bool failed = false;
    {
        TreeBuild::FillScope scope(*DM, treeCoachs, TreeBuild::FillScope::WaitCursor);
        // Read once, so the listtype asked for and the way the rows are built into levels cannot
        // disagree.
        const bool byCoach = rdOrderCoach->isChecked();
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("sport", QString());
        request.add("name", QString());
        request.add("schoolid", PlanSchoolId);
        request.add("groupflag", QString::number(PlanGroupFlag));
        request.add("onlyhave", QString::number(PlanOnlyHave));
        request.add("listtype", byCoach ? QStringLiteral("1") : QStringLiteral("0"));
        request.add("funcmode", PlanBySchool ? QStringLiteral("0") : QStringLiteral("1"));
        request.add("functitle", "plancoachlist");
        const JsonValue* reply = DM->CallOrgBusy(kPlanTreeMethod, QString(), &request, false);

        // The old nodes go only after the call has returned. If it failed, the tree is left with a
        // root that shows the school name without a total.
        treeCoachs->clear();
        QTreeWidgetItem* root = TreeBuild::AddItem(nullptr, PlanSchoolName);
        if (!reply) {
            failed = true;
            failure = DM->CallErrorText();
        } else {
            QString message;
            const JsonValue* rows = DM->ResultRowsMsg(reply, message);
            const int total = buildPlanTreeLevels(root, rows, byCoach);
            // The root always tells its total, none included.
            root->setText(0, root->text(0) + QStringLiteral("【共") + QString::number(total) + QStringLiteral("篇】"));
        }
        // The root is built apart from the widget and attached when its branches are complete.
        TreeBuild::AttachRoot(treeCoachs, root, true);
    }
    SelectedCoachName.clear();
    // Root, group, type, coach or year-month, and leaf: with the root as level 1 the leaf is at
    // level 5. treeCoachsClick and ReloadPlanTreeAtLeaf depend on this matching the depth built by
    // buildPlanTreeLevels.
    PlanLeafLevel = 5;
    PlanOptionEntered = false;
    HidePlanRemarks();
    if (failed)
        DialogService::ShowMessage(failure);
}

// Reloads the tree and opens the same leaf again, so that both the counts and the plan list are
// fresh. When no leaf was selected before, or none matches afterwards, the tree is simply left as
// loaded.
void TFrmResult::ReloadPlanTreeAtLeaf()
{
    QTreeWidgetItem* chosen = treeCoachs ? treeCoachs->currentItem() : nullptr;
    // Has to be settled before the reload, which destroys the item that chosen points to.
    const bool onLeaf = chosen && chosen->isSelected() && TreeBuild::ItemLevel(chosen) == PlanLeafLevel;
    // The node's values outlive its item, which the reload deletes.
    QTreeWidgetItem leaf;
    if (onLeaf)
        TreeBuild::SetNodeData(&leaf, TreeBuild::NodeData(chosen));
    LoadPlanCoachTree();
    if (!onLeaf)
        return;
    for (QTreeWidgetItemIterator it(treeCoachs); *it; ++it) {
        // Compares the stored values instead of the caption, since the caption contains the count
        // that may just have changed.
        if (TreeBuild::ItemLevel(*it) == PlanLeafLevel && samePlanNode(*it, &leaf)) {
            treeCoachs->setCurrentItem(*it);
            // Setting the current item emits no itemClicked, so the handler is called directly to
            // load the list.
            treeCoachsClick(treeCoachs);
            return;
        }
    }
}

// Acts on the tree's current item, which lets ReloadPlanTreeAtLeaf call it as well. A click on a
// higher node does nothing and leaves the present list standing.
void TFrmResult::treeCoachsClick(QObject* /*Sender*/)
{
    QTreeWidgetItem* leaf = treeCoachs ? treeCoachs->currentItem() : nullptr;
    if (!leaf || !leaf->isSelected() || TreeBuild::ItemLevel(leaf) != PlanLeafLevel)
        return;
    // Has to be set before LoadPlanList, which puts this name into the list's caption.
    SelectedCoachName = TreeBuild::NodeText(leaf, "name");
    UpdateResultTitle(QString());
    // A class or type that is no whole number goes out as 0.
    LoadPlanList(TreeBuild::NodeText(leaf, "staffid"), TreeBuild::NodeText(leaf, "planyear"),
                 TreeBuild::NodeText(leaf, "planmonth"), WholeNumberOr(TreeBuild::NodeText(leaf, "docclass"), 0),
                 WholeNumberOr(TreeBuild::NodeText(leaf, "doctype"), 0));
}

// Fills the plan list for one leaf and writes its caption. A failed request is not reported in a
// message box: the list stays empty and the caption says that nothing was found, in a wording
// slightly different from that for an empty result.
void TFrmResult::LoadPlanList(const QString& StaffId, const QString& PlanYear, const QString& PlanMonth, int DocClass,
                              int DocType)
{
    if (!DM)
        return;
    ListCoachPlans->setCursor(Qt::WaitCursor);
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("schoolid", PlanSchoolId);
    request.add("planyear", PlanYear);
    request.add("planmonth", PlanMonth);
    request.add("staffid", StaffId);
    request.add("docclass", QString::number(DocClass));
    request.add("doctype", QString::number(DocType));
    request.add("functitle", "planlist");
    const JsonValue* reply = DM->CallOrgBusy(kPlanTreeMethod, QString(), &request, false);
    {
        TItemListView::Fill fill(ListCoachPlans);
        ListCoachPlans->clearSearch();
        QString message;
        const JsonValue* rows = reply ? DM->ResultRowsMsg(reply, message) : nullptr;
        const int count = TreeBuild::RowsCount(rows);
        if (!reply) {
            lbCoachPlanList->setText(QStringLiteral("没有符合条件的计划或总结"));
        } else if (count == 0) {
            lbCoachPlanList->setText(QStringLiteral("没有符合计划或总结"));
        } else {
            int plans = 0, summaries = 0, meetings = 0;
            for (int i = 0; i < count; ++i) {
                const QString detail = TDM::ArrayText(rows, i, QStringLiteral("doctype")) + QStringLiteral("\t文档日期:")
                                       + TDM::ArrayText(rows, i, QStringLiteral("plandate"))
                                       + QStringLiteral("\t上传时间:") + TDM::ArrayText(rows, i, QStringLiteral("doctime"))
                                       + QStringLiteral("\t文档大小:") + TDM::ArrayText(rows, i, QStringLiteral("docsize"));
                ListCoachPlans->AddItem(planItemText(rows, i), detail, planItemData(rows, i));
                // Each row counts by its own type: 105 and below plans, 110 meetings.
                const int type = WholeNumberOr(TDM::ArrayText(rows, i, QStringLiteral("doctypeint")), 0);
                // Types 101, 110 and 120 would add one plan, one meeting and one summary. A type
                // that is no whole number was read as 0 and so counts as a plan.
                if (type <= 105)
                    ++plans;
                else if (type == 110)
                    ++meetings;
                else
                    ++summaries;
            }
            lbCoachPlanList->setText(SelectedCoachName + QLatin1Char(' ') + PlanYear + PlanMonth
                                     + QStringLiteral("共有训练计划：") + QString::number(plans) + QStringLiteral("篇")
                                     + QStringLiteral("，训练总结：") + QString::number(summaries) + QStringLiteral("篇")
                                     + QStringLiteral("，例会记录：") + QString::number(meetings) + QStringLiteral("篇"));
        }
        ListCoachPlans->unsetCursor();
    }
    // This highlights the first row but emits no itemClicked, so no document is selected yet.
    if (ListCoachPlans->count() > 0)
        ListCoachPlans->setCurrentRow(0);
    // Forgets the document of the previous list. As SelectedDocId is now empty, pressing the
    // button of the highlighted row still runs ListCoachPlansItemClick, which selects it properly.
    SelectedDocId.clear();
    SelectedPlanDocType = -1;
    HidePlanRemarks();
}

// Sets the selection that viewing, deleting and uploading work with: the document, its coach and
// its school. These come from the data planItemData stored in the row.
void TFrmResult::ListCoachPlansItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    UpdateResultTitle(QString());
    SelectedDocId = TDM::ListItemData(Item, "docid");
    SelectedPlanStaffId = TDM::ListItemData(Item, "staffid");
    SelectedPlanSchoolId = TDM::ListItemData(Item, "schoolid");
    // -1 stands for no usable type and remains if the stored text is no whole number, so a value
    // from the row before cannot linger.
    SelectedPlanDocType = -1;
    int type = 0;
    if (WholeNumber(TDM::ListItemData(Item, "doctype"), type))
        SelectedPlanDocType = type;
    ShowPlanRemarks(Item);
}

void TFrmResult::chkOnlyHaveEnter()
{
    PlanOptionEntered = true;
}

void TFrmResult::rdOrderCoachEnter()
{
    PlanOptionEntered = true;
}

void TFrmResult::chkOnlyHaveChange()
{
    // Taken over even when no reload follows, so the next load, whatever starts it, asks with the
    // state the box shows.
    PlanOnlyHave = chkOnlyHave->isChecked() ? 1 : 0;
    // The flag is cleared after the load as well, because LoadPlanCoachTree returns early without
    // a school id and would then leave it set.
    if (PlanOptionEntered) {
        LoadPlanCoachTree();
        PlanOptionEntered = false;
    }
}

// The partner's change that the mirroring causes finds the flag cleared: one
// click reloads once.
void TFrmResult::rdOrderCoachChange()
{
    if (!PlanOptionEntered)
        return;
    PlanOptionEntered = false;
    // The flag is already down at this point, so if this changes the other button, its handler
    // returns at once. Setting the pair before the load matters too, as the load reads the order
    // from rdOrderCoach.
    raOrderYearMonth->setChecked(!rdOrderCoach->isChecked());
    LoadPlanCoachTree();
}

// Counterpart of rdOrderCoachChange. Whichever of the two handlers runs first with the flag set
// does the reload, and the other finds nothing to do.
void TFrmResult::raOrderYearMonthChange()
{
    if (!PlanOptionEntered)
        return;
    PlanOptionEntered = false;
    rdOrderCoach->setChecked(!raOrderYearMonth->isChecked());
    LoadPlanCoachTree();
}

void TFrmResult::edtPlanSportChange()
{
    // A cleared choice, index -1, or a blank text starts no reload.
    if (edtPlanSport->currentIndex() != -1 && !edtPlanSport->currentText().trimmed().isEmpty())
        LoadPlanCoachTree();
}
