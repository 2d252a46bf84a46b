// The record tabs of the shown staff member: coach resume, training,
// research and judge resume, four descriptions of one set of steps (open,
// load, clear, choose, add, save, delete, leave a field, back), and the
// pictures of training and research entries.
#include "UForm_Staff.h"
#include "UForm_Staff_Layout.h"
#include "UForm_Staff_Tabs.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "PhotoColumn.h"
#include "RecordPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using StaffLayout::kRow;
using StaffLayout::make;

// Captions as wide as the longest ("期刊名称或出版社名称"), then the field.
constexpr int kCaption = 132, kField = 170, kTabSecondColumn = 320;

// Places a caption and its field at a fixed grid position and returns the field with its own type.
// Column 0 starts at x 4: the caption takes 132 pixels and the field runs from 138 to 308, just
// short of column 1 at 320. The panel is the parent of the label and of the field, so the caller
// need not delete them.
template <typename T>
T* tabField(QWidget* panel, const char* name, const char* caption, int column, int row)
{
    const int x = column == 0 ? 4 : kTabSecondColumn;
    auto* l = new QLabel(QString::fromUtf8(caption), panel);
    l->setGeometry(x, 4 + row * kRow, kCaption, 22);
    auto* f = make<T>(panel, name);
    f->setGeometry(x + kCaption + 2, 4 + row * kRow, kField, 22);
    return f;
}

QComboBox* tabChoice(QWidget* panel, const char* name, const char* caption, int column, int row,
                     std::initializer_list<const char*> items)
{
    auto* c = tabField<QComboBox>(panel, name, caption, column, row);
    for (const char* i : items)
        c->addItem(QString::fromUtf8(i));
    // QComboBox selects the first item added to an empty box by itself. Resetting the index leaves
    // the box unchosen, so missing() can ask for a choice instead of accepting the first item
    // unseen.
    c->setCurrentIndex(-1);
    return c;
}

QString widgetText(const QWidget* w)
{
    // Gives the value the record steps test and send. A box that cannot be edited counts as text
    // only with an item chosen. A null pointer or another widget type falls through to the empty
    // text, because qobject_cast returns null for both.
    if (const auto* d = qobject_cast<const TOptionalDateEdit*>(w))
        return d->dateText();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().trimmed();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex() >= 0 || c->isEditable() ? c->currentText().trimmed() : QString();
    return QString();
}

// A text field is missing when empty, a choice when no item is chosen.
bool missing(const QWidget* w)
{
    if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable())
        return c->currentIndex() < 0;
    return widgetText(w).isEmpty();
}

void setWidgetText(QWidget* w, const QString& value)
{
    // Counterpart of widgetText, and also the way fields are cleared, by passing an empty text. In
    // a combo box an unknown value finds index -1, so a fixed list shows no choice. An editable
    // box gets the text afterwards, because changing the index would overwrite it.
    if (auto* d = qobject_cast<TOptionalDateEdit*>(w)) {
        d->setDateText(value);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(value);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(c->findText(value));
        if (c->isEditable())
            c->setEditText(value);
    }
}

// The year of a date text: its first four characters as a whole number, 0 otherwise.
int yearOfDate(const QString& date)
{
    bool ok = false;
    const int year = date.left(4).toInt(&ok);
    return ok ? year : 0;
}

}  // namespace

// Builds the frame the three created tabs share and stores its widgets in tab. The page layout
// holds three rows in a fixed order: title and back button, entry panel and buttons, list.
// createPictureColumn finds the list row by its position, so a row inserted above it breaks that
// method. The back button goes out through its own pointer, since it is a form member and not part
// of the tab description.
QWidget* TFrmStaff::createResumeTab(const char* name, const char* titleName, const char* entryName,
                                    const char* listName, const char* backName, QPushButton** back,
                                    const char* saveName, const char* addName, const char* deleteName,
                                    TStaffRecordTab& tab)
{
    auto* page = make<QWidget>(TabStaffInfo, name);
    TabStaffInfo->addWidget(page);
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    column->addLayout(top);
    tab.page = page;
    tab.title = make<QLabel>(page, titleName);
    top->addWidget(tab.title, 1);
    *back = captionedButton(page, backName, "返回");
    top->addWidget(*back);
    auto* middle = new QHBoxLayout;
    column->addLayout(middle);
    tab.entry = make<QWidget>(page, entryName);
    // The entry fields are placed by coordinates and have no layout to report a size, so the panel
    // needs this minimum. The width is 320+132+2+170+4 = 628 pixels, with room for five rows; a
    // sixth row needs a larger height.
    tab.entry->setMinimumSize(kTabSecondColumn + kCaption + 2 + kField + 4, 4 + 5 * kRow);
    middle->addWidget(tab.entry);
    auto* buttons = new QVBoxLayout;
    middle->addLayout(buttons);
    tab.save = captionedButton(page, saveName, "保存资料");
    tab.add = captionedButton(page, addName, "添加资料");
    tab.remove = captionedButton(page, deleteName, "删除资料");
    for (QPushButton* b : {tab.save, tab.add, tab.remove})
        buttons->addWidget(b);
    buttons->addStretch();
    middle->addStretch();
    auto* bottom = new QHBoxLayout;
    column->addLayout(bottom, 1);
    tab.list = make<TItemListView>(page, listName);
    bottom->addWidget(tab.list, 1);
    return page;
}

void TFrmStaff::createPictureColumn(TStaffRecordTab& tab, const char* panelName, const char* imageName,
                                    const char* addName, const char* clearName, int photoType)
{
    // Item 2 is the list row made by createResumeTab, which must have run for this tab. The cast
    // is unchecked, so the third item has to stay a QHBoxLayout.
    auto* bottom = static_cast<QHBoxLayout*>(tab.page->layout()->itemAt(2)->layout());
    auto* panel = make<QWidget>(tab.page, panelName);
    panel->setFixedWidth(260);
    auto* column = new QVBoxLayout(panel);
    // From here on tab.image is set, and the shared steps take it, or addPicture, as the sign that
    // a tab has pictures. The image and its two buttons must therefore be set together.
    tab.image = make<TPictureLabel>(panel, imageName);
    tab.image->setFrameShape(QFrame::Box);
    tab.image->setMinimumHeight(180);
    column->addWidget(tab.image, 1);
    tab.addPicture = captionedButton(panel, addName, "添加图片");
    tab.clearPicture = captionedButton(panel, clearName, "清除图片");
    column->addWidget(tab.addPicture);
    column->addWidget(tab.clearPicture);
    bottom->addWidget(panel);
    tab.photoType = photoType;
}

void TFrmStaff::createRecordTabPages()
{
    // All four places are made before references into them are taken; growing the container later
    // could leave resume, training and research dangling. The indexes are fixed: 0 coach resume, 1
    // training, 2 research, and 3 for describeJudgeTab to fill. The menu and the loaders use these
    // numbers.
    RecordTabs.resize(4);
    TStaffRecordTab& resume = RecordTabs[0];
    tbResume = createResumeTab("tbResume", "lbTitle_Resume", "plResumeEntry", "ListResume", "btnBackEntry",
                               &btnBackEntry, "btnSave_Resume", "btnAdd_Resume", "btnDelete_Resume", resume);
    QWidget* e = resume.entry;
    auto* start = tabField<TOptionalDateEdit>(e, "edtStardate_Resume", "开始时间", 0, 0);
    auto* end = tabField<TOptionalDateEdit>(e, "edtEnddate_Resume", "结束时间", 1, 0);
    auto* years = tabField<QLineEdit>(e, "edtYears_Resume", "执教年限", 0, 1);
    years->setPlaceholderText(QStringLiteral("数字"));
    // Narrower than the usual 170 so the "年" label fits behind it: the field ends at 286 and the
    // label starts at 290.
    years->setFixedWidth(148);
    (new QLabel(QStringLiteral("年"), e))->setGeometry(4 + kCaption + 2 + 152, 4 + kRow, 20, 22);
    auto* unit = tabField<QLineEdit>(e, "edtUnit_Resume", "执教单位", 1, 1);
    auto* sport = tabField<QLineEdit>(e, "edtSport_Resume", "执教专项", 0, 2);
    auto* event = tabField<QLineEdit>(e, "edtEvent_Resume", "执教小项", 1, 2);
    auto* post = tabField<QLineEdit>(e, "edtPost_Resume", "岗位/职务", 0, 3);
    auto* result = tabField<QLineEdit>(e, "edtResult_Resume", "最好成绩", 1, 3);
    resume.openTitle = QStringLiteral(" 执教简历 资料");
    resume.countTitle = QStringLiteral(" 执教简历 资料 共有：");
    resume.emptyTitle = QStringLiteral(" 执教简历 资料 暂无记录");
    resume.removeQuestion = QStringLiteral("继续操作将删除该执教简历条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
    resume.loadTitle = "coachresume", resume.newTitle = "coachresumenew", resume.deleteTitle = "coachresumedelete";
    resume.idKey = "resumeid";
    // Checked in this order at saving, and the first gap found is the one reported. The best
    // result is absent because an entry may be saved without it.
    resume.checks = {{start, QStringLiteral("请输入开始日期")}, {end, QStringLiteral("请输入结束日期")},
                     {years, QStringLiteral("请输入执教年限")}, {unit, QStringLiteral("请输入执教单位")},
                     {sport, QStringLiteral("请输入执教专项")}, {event, QStringLiteral("请输入执教小项")},
                     {post, QStringLiteral("请输入岗位或职务")}};
    resume.sent = {{"startdate", start}, {"enddate", end},   {"sport", sport},      {"event", event},
                   {"post", post},       {"years", years},   {"bestresult", result}, {"unit", unit}};
    // Pairs each field with the key of its value in a list row. The same pairs drive clearing, so
    // a field left out here would keep the text of the entry shown before.
    resume.filled = {{start, "startdate"}, {end, "enddate"}, {years, "years"}, {unit, "unit"},
                     {sport, "sport"},     {event, "event"}, {post, "post"},   {result, "bestresult"}};
    // The values copied from the reply into each list item. Choosing a row reads the item and not
    // the server, so every key used in filled, and the idKey, must be listed here.
    resume.dataKeys = {"staffid", "resumeid", "startdate", "enddate", "unit", "sport", "event", "post", "bestresult",
                       "years"};
    // An empty or "0" years value prints as 【--年】, and "5" as 【5年】.
    resume.mainLine = [](const JsonValue* rows, int i) {
        const QString y = TDM::ArrayText(rows, i, QStringLiteral("years"));
        return TDM::ArrayText(rows, i, QStringLiteral("startdate")) + QStringLiteral("\t\t")
            + TDM::ArrayText(rows, i, QStringLiteral("enddate")) + QStringLiteral("\t\t")
            + TDM::ArrayText(rows, i, QStringLiteral("unit"))
            + (y.isEmpty() || y == QLatin1String("0") ? QStringLiteral("【--年】") : QStringLiteral("【") + y + QStringLiteral("年】"));
    };
    // Captures this because an entry without a sport of its own shows the staff member's.
    // ShownSport is read when the list is loaded, not when the tab is created.
    resume.detailLine = [this](const JsonValue* rows, int i) {
        const QString sportText = TDM::ArrayText(rows, i, QStringLiteral("sport"));
        const QString eventText = TDM::ArrayText(rows, i, QStringLiteral("event"));
        return (sportText.isEmpty() ? ShownSport : sportText) + QStringLiteral("\t\t")
            + (eventText.isEmpty() ? QStringLiteral("----") : eventText) + QStringLiteral("\t\t")
            + TDM::ArrayText(rows, i, QStringLiteral("post")) + QStringLiteral("\t\t")
            + TDM::ArrayText(rows, i, QStringLiteral("bestresult"));
    };
    resume.datePresets = {start, end};
    // Leaving one of the exitFields triggers the check, and a text in one of the keyFields is what
    // enables Save. Leaving the post field with the unit filled in is therefore enough, although
    // SaveRecordTabEntry still asks for the other required fields.
    resume.exitFields = {unit, result, event, sport, post};
    resume.keyFields = {result, unit};
    resume.yearsStart = start, resume.yearsEnd = end, resume.years = years;
    resume.addFocus = start;
    // Points at form members, so the shared steps change ResumeEntryId and ResumeCount directly.
    // The judge tab points at the same two.
    resume.currentId = &ResumeEntryId;
    resume.count = &ResumeCount;

    TStaffRecordTab& training = RecordTabs[1];
    tbTraining = createResumeTab("tbTraining", "lbTitle_Training", "plTrainingEntry", "ListTraining",
                                 "btnCloseTraining", &btnCloseTraining, "btnSave_Training", "btnAdd_Training",
                                 "btnDelete_Training", training);
    e = training.entry;
    auto* tStart = tabField<TOptionalDateEdit>(e, "edtStart_Training", "开始时间", 0, 0);
    auto* tEnd = tabField<TOptionalDateEdit>(e, "edtEnd_Training", "结束时间", 1, 0);
    auto* tUnit = tabField<QLineEdit>(e, "edtUnit_Training", "举办单位", 0, 1);
    auto* tName = tabField<QLineEdit>(e, "edtName_Training", "培训班名称", 1, 1);
    auto* tPlace = tabField<QLineEdit>(e, "edtPlace_Training", "培训地点", 0, 2);
    auto* tTeacher = tabField<QLineEdit>(e, "edtTeacher_Training", "培训教师", 1, 2);
    auto* tMode = tabChoice(e, "cmbType_Training", "培训形式", 0, 3, {"脱产", "在职"});
    auto* tLevel = tabChoice(e, "cmbClass_Training", "培训级别", 1, 3, {"国家级", "省级", "市级", "其他"});
    auto* tResult = tabField<QLineEdit>(e, "edtResult_Training", "培训成绩", 0, 4);
    createPictureColumn(training, "plPhoto_Training", "Image_Training", "btnAddPic_Training", "btnDelPic_Training", 23);
    training.openTitle = QStringLiteral(" 培训经历 资料");
    training.countTitle = QStringLiteral(" 培训经历 资料 共有：");
    training.emptyTitle = QStringLiteral(" 培训经历  资料 暂无记录");
    training.removeQuestion = QStringLiteral("继续操作将删除该培训经历条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
    training.loadTitle = "training", training.newTitle = "trainingnew", training.deleteTitle = "trainingdelete";
    training.idKey = "trainingid";
    training.checks = {{tStart, QStringLiteral("请输入开始日期")},     {tEnd, QStringLiteral("请输入结束日期")},
                       {tUnit, QStringLiteral("请输入培训举办单位")},  {tName, QStringLiteral("请输入培训班名称")},
                       {tPlace, QStringLiteral("请输入培训地点")},      {tTeacher, QStringLiteral("请输入培训教师")},
                       {tMode, QStringLiteral("请选择培训形式")},       {tLevel, QStringLiteral("请选择培训级别")}};
    // The names cross here: the box cmbType_Training is sent as trainingmode and cmbClass_Training
    // as trainingtype. filled below uses the same pairing, so swapping one without the other would
    // load a saved entry into the wrong boxes.
    training.sent = {{"startdate", tStart},  {"enddate", tEnd},         {"unit", tUnit},
                     {"trainingclass", tName}, {"trainingmode", tMode}, {"trainingtype", tLevel},
                     {"teacher", tTeacher},  {"place", tPlace},         {"result", tResult}};
    training.filled = {{tStart, "startdate"}, {tEnd, "enddate"},         {tUnit, "unit"},
                       {tName, "trainingclass"}, {tPlace, "place"},      {tTeacher, "teacher"},
                       {tMode, "trainingmode"},  {tLevel, "trainingtype"}, {tResult, "result"}};
    training.dataKeys = {"staffid", "trainingid", "startdate", "enddate", "unit", "trainingclass", "trainingtype",
                         "trainingmode", "teacher", "result", "place"};
    training.mainLine = [](const JsonValue* rows, int i) {
        auto v = [&](const char* k) { return TDM::ArrayText(rows, i, QString::fromLatin1(k)); };
        return v("startdate") + QLatin1Char('\t') + v("enddate") + QLatin1Char('\t') + v("trainingclass")
            + QStringLiteral("【") + v("trainingtype") + QLatin1Char(' ') + v("trainingmode") + QStringLiteral("】");
    };
    training.detailLine = [](const JsonValue* rows, int i) {
        auto v = [&](const char* k) { return TDM::ArrayText(rows, i, QString::fromLatin1(k)); };
        return v("unit") + QLatin1Char('\t') + v("place") + QLatin1Char('\t') + v("teacher") + QLatin1Char('\t')
            + v("result");
    };
    training.datePresets = {tStart, tEnd};
    // With a single field in both lists, Save becomes available when the course name is left with
    // text in it.
    training.exitFields = training.keyFields = {tName};
    training.addFocus = tStart;
    training.currentId = &TrainingEntryId;
    training.count = &TrainingCount;

    TStaffRecordTab& research = RecordTabs[2];
    tbPublish = createResumeTab("tbPublish", "lbTitle_Publish", "plPublishEntry", "ListPublish", "btnClosePublish",
                                &btnClosePublish, "btnSave_Publish", "btnAdd_Publish", "btnDelete_Publish", research);
    e = research.entry;
    auto* rDate = tabField<TOptionalDateEdit>(e, "edtDate_Publish", "成果日期", 0, 0);
    auto* rName = tabField<QLineEdit>(e, "edtName_Publish", "专著名称或论文名称", 1, 0);
    auto* rUnit = tabField<QLineEdit>(e, "edtUnit_Publish", "期刊名称或出版社名称", 0, 1);
    auto* rType = tabChoice(e, "cmbType_Publish", "成果类别", 1, 1, {"科研课题", "著作", "期刊论文", "会议论文"});
    auto* rLevel = tabChoice(e, "cmbClass_Publish", "成果级别", 0, 2, {"国家级", "省级", "市级", "其他"});
    auto* rRank = tabChoice(e, "cmbRank_Publish", "作者排位", 1, 2,
                            {"唯一作者", "第一作者", "第二作者", "第三作者", "第四作者", "第五作者", "其他"});
    createPictureColumn(research, "plPhoto_Publish", "Image_Publish", "btnAddPic_Publish", "btnDelPic_Publish", 24);
    research.openTitle = QStringLiteral(" 科研成果 资料");
    research.countTitle = QStringLiteral(" 科研成果 资料 共有：");
    research.emptyTitle = QStringLiteral(" 科研成果  资料 暂无记录");
    research.removeQuestion = QStringLiteral("继续操作将删除该科研成果条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
    research.loadTitle = "research", research.newTitle = "researchnew", research.deleteTitle = "researchdelete";
    research.idKey = "publishid";
    research.checks = {{rDate, QStringLiteral("请输入成果日期")},     {rName, QStringLiteral("请输入论文名称或专著名称")},
                       {rUnit, QStringLiteral("请输入期刊名称或出版社")}, {rType, QStringLiteral("请选择成果类别")},
                       {rLevel, QStringLiteral("请选择成果级别")},     {rRank, QStringLiteral("请选择作者排位")}};
    // The title of the work travels as content and the journal or publisher as publication. filled
    // reads them back under the same keys.
    research.sent = {{"publishdate", rDate},  {"publication", rUnit},    {"content", rName},
                     {"researchtype", rType}, {"researchlevel", rLevel}, {"authorrank", rRank}};
    research.filled = {{rDate, "publishdate"},   {rName, "content"},         {rUnit, "publication"},
                       {rType, "researchtype"}, {rLevel, "researchlevel"}, {rRank, "authorrank"}};
    research.dataKeys = {"staffid", "publishid", "publishdate", "publication", "content", "researchtype",
                         "researchlevel", "authorrank"};
    research.mainLine = [](const JsonValue* rows, int i) {
        auto v = [&](const char* k) { return TDM::ArrayText(rows, i, QString::fromLatin1(k)); };
        return v("publishdate") + QLatin1Char('\t') + v("publication") + QStringLiteral("【") + v("researchtype")
            + QLatin1Char(' ') + v("researchlevel") + QStringLiteral("】");
    };
    research.detailLine = [](const JsonValue* rows, int i) {
        return TDM::ArrayText(rows, i, QStringLiteral("content")) + QLatin1Char('\t')
            + TDM::ArrayText(rows, i, QStringLiteral("authorrank"));
    };
    research.datePresets = {rDate};
    research.exitFields = research.keyFields = {rName};
    // Add stays enabled on this tab, so a second click starts the empty entry over. No addFocus is
    // set either, so AddRecordTabEntry leaves the focus where it is.
    research.addDisablesItself = false;
    research.currentId = &ResearchEntryId;
    research.count = &ResearchCount;
}

// Describes widgets that already exist instead of creating them, so it has to run after they are
// made and after createRecordTabPages has sized RecordTabs. It sets no image, which makes the
// shared steps skip their picture parts.
void TFrmStaff::describeJudgeTab()
{
    TStaffRecordTab& judge = RecordTabs[3];
    judge.page = tbResume_Judge;
    judge.title = lbTitle_Judge;
    judge.entry = plResumeEntry_Judge;
    judge.list = ListResume_Judge;
    judge.save = btnSave_Judge, judge.add = btnAdd_Judge, judge.remove = btnDelete_Judge;
    judge.openTitle = QStringLiteral(" 执裁简历 资料");
    judge.countTitle = QStringLiteral(" 执裁简历资料 共有：");
    judge.emptyTitle = QStringLiteral(" 执裁简历 资料 暂无记录");
    judge.removeQuestion = QStringLiteral("继续操作将删除该执裁简历条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
    judge.loadTitle = "judgeresume", judge.newTitle = "judgeresumenew", judge.deleteTitle = "judgeresumedelete";
    judge.idKey = "resumeid";
    judge.checks = {{edtStardate_Judge, QStringLiteral("请输入开始日期")}, {edtEnddate_Judge, QStringLiteral("请输入结束日期")},
                    {edtGameName_Judge, QStringLiteral("请输入赛事名称")}, {edtGameAddress_Judge, QStringLiteral("请输入赛事地点")},
                    {cmbJudgeGameClass, QStringLiteral("请选择赛事级别")}, {cmbJudgeDuty, QStringLiteral("请选择裁判岗位")}};
    // The sport goes out as sport but comes back as sportenroll, which is why filled uses another
    // key for the same field.
    judge.sent = {{"startdate", edtStardate_Judge}, {"enddate", edtEnddate_Judge},       {"sport", edtSport_Judge},
                  {"gamename", edtGameName_Judge},  {"address", edtGameAddress_Judge},  {"gameclass", cmbJudgeGameClass},
                  {"dutyname", cmbJudgeDuty}};
    judge.filled = {{edtStardate_Judge, "startdate"}, {edtEnddate_Judge, "enddate"}, {edtGameName_Judge, "gamename"},
                    {edtGameAddress_Judge, "address"}, {edtSport_Judge, "sportenroll"},
                    {cmbJudgeGameClass, "gameclass"}, {cmbJudgeDuty, "dutyname"}};
    judge.dataKeys = {"staffid", "resumeid", "startdate", "enddate", "gamename", "address", "gameclass", "dutyname",
                      "sportenroll", "enrollyear"};
    judge.mainLine = [](const JsonValue* rows, int i) {
        auto v = [&](const char* k) { return TDM::ArrayText(rows, i, QString::fromLatin1(k)); };
        return v("dutyname") + QLatin1Char('\t') + v("gamename") + QStringLiteral("【") + v("gameclass")
            + QStringLiteral("】") + QLatin1Char('\t') + v("sportenroll");
    };
    // Days, points a day and total are taken from the reply as texts and not multiplied here: 3, 2
    // and 6 read 共3天, 每天2分, 共计6分. They are not in dataKeys because no entry field shows them.
    judge.detailLine = [](const JsonValue* rows, int i) {
        auto v = [&](const char* k) { return TDM::ArrayText(rows, i, QString::fromLatin1(k)); };
        return v("startdate") + QStringLiteral("至") + v("enddate") + QStringLiteral("\t共") + v("dutydays")
            + QStringLiteral("天") + QStringLiteral("\t每天") + v("dutyscore") + QStringLiteral("分")
            + QStringLiteral("\t共计") + v("score") + QStringLiteral("分");
    };
    // AddRecordTabEntry presets the sport, which is also a key field, so while that text stands
    // leaving either of these fields enables Save.
    judge.exitFields = {edtGameAddress_Judge, edtSport_Judge};
    judge.keyFields = {edtGameName_Judge, edtSport_Judge};
    judge.addFocus = edtStardate_Judge;
    // Switches the shared steps to the judge's rules: scores in the title, an access level for
    // deleting, the entry's id sent when saving, a reload after deleting, and button visibility
    // left alone when clearing.
    judge.judge = true;
    // The id and the count are shared with the coach resume tab, so clearing or loading one of the
    // two tabs also changes what the other would read. OpenRecordTab clears and reloads on each
    // opening for this reason too.
    judge.currentId = &ResumeEntryId;
    judge.count = &ResumeCount;
}

// ---- the steps -----------------------------------------------------------------

void TFrmStaff::OpenRecordTab(int index)
{
    // Without a shown staff member there is nothing to load. The clearing comes before the load,
    // so an entry chosen for the previous person cannot stay in the fields or in currentId.
    if (ShownStaffId.isEmpty())
        return;
    TStaffRecordTab& tab = RecordTabs[index];
    TabStaffInfo->setCurrentWidget(tab.page);
    tab.title->setText(ShownName + tab.openTitle);
    ClearRecordTab(index);
    LoadRecordTab(index, ShownStaffId);
}

void TFrmStaff::LoadRecordTab(int index, const QString& staffId)
{
    if (staffId.isEmpty())
        return;
    TStaffRecordTab& tab = RecordTabs[index];
    // Zeros stand in the title if the score request gets no reply. Index 0 is last year, 1 this
    // year and 2 the total, filled from judgescore2, judgescore1 and judgescore in that order.
    QString scores[3] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // The judge tab needs a request of its own for the scores before the list request. Its texts
    // are copied into scores before the next call is made. The entry is cleared here because
    // saving and deleting on this tab rely on the reload to do it.
    if (tab.judge) {
        ClearRecordTab(index);
        JsonValue request = recordRequest(DM->Login, "staffid", staffId);
        request.add("functitle", "judgescore");
        if (const JsonValue* reply =
                DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false)) {
            scores[0] = DM->FirstRowText(reply, QStringLiteral("judgescore2"));
            scores[1] = DM->FirstRowText(reply, QStringLiteral("judgescore1"));
            scores[2] = DM->FirstRowText(reply, QStringLiteral("judgescore"));
        }
    }
    if (tab.image)
        tab.image->clear();
    TItemListView::Fill fill(tab.list);
    *tab.count = 0;
    JsonValue request = recordRequest(DM->Login, "staffid", staffId);
    request.add("functitle", tab.loadTitle);
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false);
    // Without a reply the count stays 0 and the title says there are no records. A reply with no
    // rows goes on instead and gets the count title with "0 条".
    if (!reply) {
        tab.title->setText(ShownName + tab.emptyTitle);
        return;
    }
    QString message;
    const JsonValue* rows = DM->ResultRowsMsg(reply, message);
    const int n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    *tab.count = n;
    QString title = ShownName + tab.countTitle + QString::number(n) + QStringLiteral(" 条");
    if (tab.judge)
        title += QStringLiteral("，上年度积分：") + scores[0] + QStringLiteral("分") + QStringLiteral("，本年度积分：")
            + scores[1] + QStringLiteral("分") + QStringLiteral("，个人总积分：") + scores[2] + QStringLiteral("分");
    tab.title->setText(title);
    for (int i = 0; i < n; ++i) {
        // Each item gets its own object with the row's values, so it no longer depends on the
        // reply. The staff id is taken from the argument, not from the row.
        JsonValue data = JsonValue::object();
        for (const QString& key : tab.dataKeys)
            data.add(key, JsonValue::string(key == QLatin1String("staffid") ? staffId : TDM::ArrayText(rows, i, key)));
        tab.list->AddItem(tab.mainLine(rows, i), tab.detailLine(rows, i), std::move(data));
    }
}

// Back to the state with no entry chosen: fields empty, no id, and the entry panel, Save and
// Delete disabled. The panel stays disabled until AddRecordTabEntry opens it. OpenRecordTab and
// ChooseRecordTabRow call this first and then enable what applies.
void TFrmStaff::ClearRecordTab(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // The judge tab's buttons keep the visibility and the Add state they have. On the other tabs
    // ModifyAllowed decides whether the buttons show at all, and Add is always enabled again,
    // which undoes the lock AddRecordTabEntry sets.
    if (!tab.judge) {
        QList<QPushButton*> buttons{tab.save, tab.add, tab.remove};
        if (tab.addPicture)
            buttons << tab.addPicture << tab.clearPicture;
        for (QPushButton* b : buttons)
            b->setVisible(ModifyAllowed);
        tab.add->setEnabled(true);
    }
    tab.save->setEnabled(false);
    tab.remove->setEnabled(false);
    if (tab.addPicture) {
        tab.addPicture->setEnabled(false);
        tab.clearPicture->setEnabled(false);
        tab.image->clear();
    }
    for (const auto& [field, key] : tab.filled)
        setWidgetText(field, QString());
    tab.currentId->clear();
    tab.entry->setEnabled(false);
}

void TFrmStaff::ChooseRecordTabRow(int index, QListWidgetItem* item)
{
    if (!item)
        return;
    TStaffRecordTab& tab = RecordTabs[index];
    // Must come before the id and the fields are set, as it empties both. It also disables the
    // entry panel, so a chosen entry can be viewed or deleted but not typed into.
    ClearRecordTab(index);
    // isHidden tells whether the button itself was hidden; isVisible would also be false while a
    // parent is not shown. On the judge tab deleting additionally needs AccessLevel 3.
    if (!tab.remove->isHidden() && (!tab.judge || AccessLevel == 3))
        tab.remove->setEnabled(true);
    *tab.currentId = TDM::ListItemData(item, tab.idKey);
    for (const auto& [field, key] : tab.filled)
        setWidgetText(field, TDM::ListItemData(item, key));
    if (!tab.image)
        return;
    // An entry id that is no whole number cannot address a picture.
    bool whole = false;
    tab.currentId->toInt(&whole);
    if (!whole)
        return;
    // A result of 0 enables clearing and any other result enables adding, so exactly one of the
    // two buttons is available. Where they are hidden, both stay disabled from ClearRecordTab.
    const int loaded = DM->LoadStaffPhotoByType(ShownStaffId, tab.image, tab.photoType, *tab.currentId);
    if (!tab.addPicture->isHidden()) {
        tab.addPicture->setEnabled(loaded != 0);
        tab.clearPicture->setEnabled(loaded == 0);
    }
}

void TFrmStaff::AddRecordTabEntry(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // A judge entry belongs to a sport, which is taken from the shown record below, so without one
    // no entry is started.
    if (tab.judge && ShownSport.isEmpty())
        return;
    tab.save->setEnabled(false);
    tab.remove->setEnabled(false);
    // The fields are emptied before the presets are written; the other way round the dates and the
    // sport would be lost again.
    for (const auto& [field, key] : tab.filled)
        setWidgetText(field, QString());
    const QString today = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    for (QWidget* date : tab.datePresets)
        setWidgetText(date, today);
    if (tab.judge)
        setWidgetText(edtSport_Judge, ShownSport);
    // An empty id marks the entry as new: SaveRecordTabEntry refuses a chosen one on the tabs
    // other than the judge's. Save itself stays disabled until RecordTabFieldLeft finds a key
    // field filled.
    tab.currentId->clear();
    tab.entry->setEnabled(true);
    if (tab.addDisablesItself)
        tab.add->setEnabled(false);
    if (tab.image) {
        tab.image->clear();
        // A picture is stored under its entry's id, and a new entry has none yet. The buttons come
        // back when the saved entry is chosen from the list.
        tab.addPicture->setEnabled(false);
        tab.clearPicture->setEnabled(false);
    }
    if (tab.addFocus)
        tab.addFocus->setFocus();
}

void TFrmStaff::SaveRecordTabEntry(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // The coach, training and research tabs only store new entries, so a chosen id ends the step.
    // The judge tab goes on and sends its id, which is empty for a new entry.
    if (!tab.judge && !tab.currentId->isEmpty())
        return;
    // Stops at the first gap, with its message shown and the focus in that field. Nothing has been
    // sent at that point.
    for (const auto& [field, message] : tab.checks) {
        if (missing(field)) {
            DialogService::ShowMessage(message);
            field->setFocus();
            return;
        }
    }
    JsonValue request = recordRequest(DM->Login, "staffid", ShownStaffId);
    for (const auto& [key, field] : tab.sent)
        request.add(key, widgetText(field));
    if (tab.judge)
        request.add("id", *tab.currentId);
    request.add("functitle", tab.newTitle);
    // On failure the typed values, the id and the enabled Save button stay as they are, so the
    // user can try again.
    if (!DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    tab.save->setEnabled(false);
    // ClearRecordTab leaves the judge's Add button alone, so the reload would not enable it again
    // after AddRecordTabEntry disabled it.
    if (tab.judge)
        tab.add->setEnabled(true);
    LoadRecordTab(index, ShownStaffId);
}

void TFrmStaff::DeleteRecordTabEntry(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // The id is set by choosing a row, so an entry being added, which has none, cannot be deleted.
    // The question comes after this test and before the request.
    if (ShownStaffId.isEmpty() || tab.currentId->isEmpty())
        return;
    if (DialogService::Confirm(tab.removeQuestion) != DialogService::Yes)
        return;
    JsonValue request = recordRequest(DM->Login, "staffid", ShownStaffId);
    request.add("infoid", *tab.currentId);
    request.add("functitle", tab.deleteTitle);
    if (!DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The judge's title shows scores that may depend on the deleted entry, so the tab asks the
    // server again. The other tabs drop the row locally and save a request.
    if (tab.judge) {
        LoadRecordTab(index, ShownStaffId);
        return;
    }
    // takeItem removes the row from the list and hands its ownership over, so the item must be
    // deleted here.
    if (QListWidgetItem* selected = tab.list->currentItem(); selected && selected->isSelected())
        delete tab.list->takeItem(tab.list->row(selected));
    *tab.count -= 1;
    tab.title->setText(ShownName + tab.countTitle + QString::number(*tab.count) + QStringLiteral(" 条"));
    // The deleted entry is not shown as if it still existed.
    ClearRecordTab(index);
}

void TFrmStaff::RecordTabFieldLeft(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // This step can only enable Save. Emptying the key field later does not disable it again;
    // SaveRecordTabEntry checks the required fields itself.
    if (tab.save->isEnabled())
        return;
    for (const QWidget* key : tab.keyFields)
        if (!widgetText(key).isEmpty()) {
            tab.save->setEnabled(true);
            return;
        }
}

void TFrmStaff::edtEnddate_ResumeExit(QObject* /*Sender*/)
{
    const TStaffRecordTab& tab = RecordTabs[0];
    // Needs both dates and an empty years field, so a number typed by the user is never replaced
    // by the computed one.
    if (widgetText(tab.yearsEnd).isEmpty() || widgetText(tab.yearsStart).isEmpty() || !widgetText(tab.years).isEmpty())
        return;
    // Years before the start are no years of coaching: the field stays empty.
    const int difference = yearOfDate(widgetText(tab.yearsEnd)) - yearOfDate(widgetText(tab.yearsStart));
    // Only the calendar years are subtracted: 2012-09-01 to 2018-06-30 gives 6, and two dates in
    // the same year give 0.
    if (difference >= 0)
        tab.years->setText(QString::number(difference));
}

void TFrmStaff::RecordTabAddPicture(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // An entry holds one picture, so a label that already has one ends the step before a shot is
    // taken.
    if (TPhotoColumn::RefuseSecondPicture(tab.image))
        return;
    // The picture is addressed by a numeric id together with the tab's photoType. An empty id, as
    // in an entry not yet saved, fails the conversion and stops here.
    bool whole = false;
    const int photoId = tab.currentId->toInt(&whole);
    if (!whole)
        return;
    PhotoSteps->TakeShot({tab.image, 640, 480, tab.photoType, photoId, false});
}

void TFrmStaff::RecordTabClearPicture(int index)
{
    TStaffRecordTab& tab = RecordTabs[index];
    // The stored picture is deleted only if the label holds one, as the second call is not reached
    // otherwise. The buttons change over only after a successful delete.
    if (!TPhotoColumn::Holds(tab.image)
        || !PhotoSteps->DeleteStored(tab.image, QString::number(tab.photoType), *tab.currentId))
        return;
    if (!tab.addPicture->isHidden()) {
        tab.addPicture->setEnabled(true);
        tab.clearPicture->setEnabled(false);
    }
}

void TFrmStaff::RecordTabEnlarge(int index)
{
    PhotoSteps->ViewOf(RecordTabs[index].image);
}

// The tab is found by its page, so the caller needs no index. A page without a picture column
// matches nothing and nothing changes.
void TFrmStaff::TabButtons(QWidget* page, bool /*unused*/)
{
    // After a stored picture: no second one until it is cleared.
    for (TStaffRecordTab& tab : RecordTabs)
        if (tab.page == page && tab.addPicture) {
            tab.addPicture->setEnabled(false);
            tab.clearPicture->setEnabled(true);
        }
}

// ---- the menu, the buttons and the judge resume's loader ---------------------------

void TFrmStaff::btnFuncClick(QObject* /*Sender*/)
{
    // The menu opens in modes 1, 2, 3, 7 and 8; elsewhere the click does nothing. Its position is
    // 40 by 20 pixels inside the button, converted to screen coordinates as popup expects.
    const int mode = FunctionMode;
    if (mode != 1 && mode != 2 && mode != 3 && mode != 7 && mode != 8)
        return;
    pmFunc_Coach->popup(btnFunc->mapToGlobal(QPoint(40, 20)));
}

void TFrmStaff::btnBackEntryClick(QObject* /*Sender*/)
{
    // In mode 23 the page does not go back to the entry tab, so the button has no effect there.
    if (FunctionMode == 23)
        return;
    if (TabStaffInfo->currentWidget() != tbEntry)
        TabStaffInfo->setCurrentWidget(tbEntry);
}

// Lets other callers load the coach resume without knowing its index. It loads the list for the
// given id but, unlike OpenRecordTab, does not switch to the tab.
void TFrmStaff::LoadCoachResume(const QString& StaffId)
{
    LoadRecordTab(0, StaffId);
}

void TFrmStaff::ClearCoachResumeEntry()
{
    ClearRecordTab(0);
}

void TFrmStaff::LoadJudgeResume(const QString& StaffId)
{
    // Index 3 is the judge tab, so this load also clears the entry and fetches the scores for the
    // title.
    LoadRecordTab(3, StaffId);
}

void TFrmStaff::ClearJudgeResumeEntry()
{
    ClearRecordTab(3);
}

void TFrmStaff::connectRecordTabs()
{
    // Must run once, after the pages are created and the judge tab is described: a tab still empty
    // has no widgets to connect, and a second run would make each click act twice. The handlers
    // capture the index and look the tab up again, so they hold no reference into RecordTabs.
    for (int i = 0; i < static_cast<int>(RecordTabs.size()); ++i) {
        TStaffRecordTab& tab = RecordTabs[i];
        connect(tab.list, &QListWidget::itemClicked, this, [this, i](QListWidgetItem* item) { ChooseRecordTabRow(i, item); });
        connect(tab.add, &QPushButton::clicked, this, [this, i] { AddRecordTabEntry(i); });
        // The tab's writes hold its page: one click, one request.
        QWidget* held = tab.page;
        connect(tab.save, &QPushButton::clicked, this,
                [this, i, held] { TRecordCommand::Run(held, [this, i] { SaveRecordTabEntry(i); }); });
        connect(tab.remove, &QPushButton::clicked, this,
                [this, i, held] { TRecordCommand::Run(held, [this, i] { DeleteRecordTabEntry(i); }); });
        if (tab.image) {
            // Runs without TRecordCommand, like Add, whereas Save, Delete and clearing the picture
            // go through it.
            connect(tab.addPicture, &QPushButton::clicked, this, [this, i] { RecordTabAddPicture(i); });
            connect(tab.clearPicture, &QPushButton::clicked, this,
                    [this, i, held] { TRecordCommand::Run(held, [this, i] { RecordTabClearPicture(i); }); });
            new DoubleClickWatch(tab.image, [this, i] { RecordTabEnlarge(i); });
        }
        // A field added to exitFields after this point would not be watched, because the relays
        // are made here from the list as it stands.
        for (QWidget* field : tab.exitFields)
            new FocusRelay(field, nullptr, [this, i] { RecordTabFieldLeft(i); });
    }
    // After the field has taken a typed date.
    connect(RecordTabs[0].yearsEnd, &TOptionalDateEdit::focusLeft, this,
            [this] { edtEnddate_ResumeExit(this); });
    connect(mResume, &QAction::triggered, this, [this] { OpenRecordTab(0); });
    connect(mTraining, &QAction::triggered, this, [this] { OpenRecordTab(1); });
    connect(mPublish, &QAction::triggered, this, [this] { OpenRecordTab(2); });
    connect(mResume_Judge, &QAction::triggered, this, [this] { OpenRecordTab(3); });
    // The judge resume opens from the menu or from its own button, and both take the same path.
    connect(btnJudgeResume, &QPushButton::clicked, this, [this] { OpenRecordTab(3); });
    connect(btnFunc, &QPushButton::clicked, this, [this] { btnFuncClick(btnFunc); });
    // The four back buttons share one handler, since each returns to the same entry page.
    for (QPushButton* back : {btnBackEntry, btnCloseTraining, btnClosePublish, btnBackJudgeResume})
        connect(back, &QPushButton::clicked, this, [this, back] { btnBackEntryClick(back); });
}
