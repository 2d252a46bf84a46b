// Culture-test, course, physical-test and outline results: what the four tabs
// share (their layout, the title columns, the batch members' refused lines,
// the list events). The tabs themselves are UForm_Athlete_Culture.cpp and
// UForm_Athlete_Tests.cpp.
#include "UForm_Athlete.h"

#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* subjectLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* subjectButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPlainTextEdit* subjectMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setPlainText(QStringLiteral("【姓名】"));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

// The tab's own layout emptied (its widgets stay), to be laid out again.
QVBoxLayout* subjectTabLayout(QWidget* tab)
{
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
    return layout;
}

// The caption and the return button above, the list on the left and the
// entry panel on its right.
void subjectArrange(QWidget* tab, QLabel* caption, QPushButton* back, TItemListView* list, QWidget* entry)
{
    QVBoxLayout* layout = subjectTabLayout(tab);
    auto* top = new QHBoxLayout;
    top->addWidget(caption, 1);
    if (back)
        top->addWidget(back);
    layout->addLayout(top);
    auto* body = new QHBoxLayout;
    body->addWidget(list, 3);
    body->addWidget(entry, 2);
    layout->addLayout(body, 1);
}

// Check boxes in rows of four.
QGridLayout* subjectBoxGrid(const QList<QCheckBox*>& boxes)
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], i / 4, i % 4);
    return grid;
}

}  // namespace

// ---- what the four tabs share ------------------------------------------------

QStringList TFrmAthlete::SubjectTitleColumns(const QString& titleLine)
{
    QString names = titleLine;
    for (const char* mark : {"【", "】", "姓名"})
        names.remove(QString::fromUtf8(mark));
    names.replace(QLatin1Char('\t'), QLatin1Char(' '));
    names.remove(QLatin1Char('\r'));
    return names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString TFrmAthlete::SubjectRefusalNote(const QList<int>& lines)
{
    if (lines.isEmpty())
        return QString();
    QStringList numbers;
    for (int line : lines)
        numbers << QString::number(line);
    return QStringLiteral("以下行的成绩个数与标题行的列数不一致，未导入：第") + numbers.join(QStringLiteral("、"))
           + QStringLiteral("行\r没有成绩的项目请填写“！”占位。");
}

TFrmAthlete::TBatchMember TFrmAthlete::subjectBatchMember(QPlainTextEdit* memo, const QStringList& columns)
{
    TBatchMember member;
    member.Memo = memo;
    member.TitleRequired = true;
    // A pasted row holds the athlete and one cell per column.
    member.ExpectedCells = static_cast<int>(columns.size()) + 1;
    member.Finish = [](const TBatchOutcome& outcome) {
        if (!outcome.refusedLines.isEmpty())
            DialogService::ShowMessage(SubjectRefusalNote(outcome.refusedLines));
    };
    return member;
}

void TFrmAthlete::createSubjectControls()
{
    const QString memoHint = QStringLiteral("每行一名运动员：姓名和成绩用空格或TAB分隔，成绩个数须与标题的列数一致，"
                                            "没有成绩的项目填写“！”");
    auto hintLabel = [](QWidget* parent, const char* name, const QString& text) {
        QLabel* label = subjectLabel(parent, name, text);
        label->setWordWrap(true);
        return label;
    };
    auto wireList = [this](const char* name, void (TFrmAthlete::*enter)(QObject*),
                           void (TFrmAthlete::*dblClick)(QObject*),
                           void (TFrmAthlete::*button)(QObject*, QListWidgetItem*)) {
        TItemListView* list = pageList(name);
        list->setButtonWidth(40);
        TrackListPointer(list);
        new FocusRelay(list, [this, list, enter] { (this->*enter)(list); }, nullptr);
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list, dblClick] { (this->*dblClick)(list); });
        connect(list, &TItemListView::buttonClicked, this,
                [this, list, button](QListWidgetItem* item) { (this->*button)(list, item); });
        return list;
    };
    for (QPushButton* b : {btnAddCulture_Enroll, btnAddCultureResult, btnAddTestResult, btnAddOutline})
        b->setText(QStringLiteral("批量添加成绩记录"));

    // Culture tests of the games.
    {
        QWidget* tab = tabCultureResult_Enroll;
        lbCulture_Enroll = subjectLabel(tab, "lbCulture_Enroll", QString());
        auto* entry = new QWidget(tab);
        entry->setObjectName(QStringLiteral("plCulture_Enroll"));
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 0, 0, 0);
        auto* game = new QHBoxLayout;
        game->addWidget(subjectLabel(entry, "lbGames", QStringLiteral("文化测试赛事")));
        cmbGames->setParent(entry);
        game->addWidget(cmbGames, 1);
        column->addLayout(game);
        auto* subjects = new QHBoxLayout;
        for (auto [ptr, name, caption, ticked] :
             {std::tuple{&chkChinese, "chkChinese", "语文", true}, {&chkMaths, "chkMaths", "数学", true},
              {&chkEnglish, "chkEnglish", "英语", false}, {&chkChineseM, "chkChineseM", "语文补考", false},
              {&chkMathsM, "chkMathsM", "数学补考", false}, {&chkEnglishM, "chkEnglishM", "英语补考", false}}) {
            *ptr = new QCheckBox(QString::fromUtf8(caption), entry);
            (*ptr)->setObjectName(QString::fromLatin1(name));
            (*ptr)->setChecked(ticked);
            subjects->addWidget(*ptr);
        }
        column->addLayout(subjects);
        btnAddTitle_Enroll = subjectButton(entry, "btnAddTitle_Enroll", "更新录入的课目标题");
        column->addWidget(btnAddTitle_Enroll);
        auto* memos = new QHBoxLayout;
        edtCulture_Enroll = subjectMemo(entry, "edtCulture_Enroll");
        memos->addWidget(edtCulture_Enroll, 3);
        edtCultureHint_Enroll = new QPlainTextEdit(entry);
        edtCultureHint_Enroll->setObjectName(QStringLiteral("edtCultureHint_Enroll"));
        edtCultureHint_Enroll->setReadOnly(true);
        edtCultureHint_Enroll->setPlainText(
            QStringLiteral("1. 选择文化测试赛事，勾选需要录入的课目，点击“更新录入的课目标题”；\n"
                           "2. 粘贴或输入成绩，每行一名运动员：姓名和各课目成绩用空格或TAB分隔，成绩个数须与标题的"
                           "课目数一致，没有成绩的课目填写“！”；\n"
                           "3. 双击运动员列表中的运动员，可将其加入录入框；\n"
                           "4. 点击“批量添加成绩记录”。"));
        memos->addWidget(edtCultureHint_Enroll, 2);
        column->addLayout(memos, 1);
        auto* run = new QHBoxLayout;
        btnAddCulture_Enroll->setParent(entry);
        run->addWidget(btnAddCulture_Enroll);
        lbLineNo = subjectLabel(entry, "lbLineNo", QStringLiteral("0"));
        run->addWidget(lbLineNo, 1);
        column->addLayout(run);
        TItemListView* list = wireList("ListCulture_Enroll", &TFrmAthlete::ListCulture_EnrollEnter,
                                       &TFrmAthlete::ListCulture_EnrollDblClick,
                                       &TFrmAthlete::ListCulture_EnrollButtonClick);
        subjectArrange(tab, lbCulture_Enroll, btnToEntry2, list, entry);
        connect(btnAddTitle_Enroll, &QPushButton::clicked, this, [this] { btnAddTitle_EnrollClick(btnAddTitle_Enroll); });
        connect(btnAddCulture_Enroll, &QPushButton::clicked, this,
                [this] { btnAddCulture_EnrollClick(btnAddCulture_Enroll); });
    }

    // School course results.
    {
        QWidget* tab = tabCultrueResult;
        QWidget* entry = tab->findChild<QWidget*>(QStringLiteral("plCultureButtons"));
        delete entry->layout();
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 0, 0, 0);
        for (QCheckBox* box : CourseChecks)
            box->setParent(entry);
        column->addLayout(subjectBoxGrid(CourseChecks));
        auto* title = new QHBoxLayout;
        btnAddTitle = subjectButton(entry, "btnAddTitle", "更新录入的课目标题");
        title->addWidget(btnAddTitle);
        title->addWidget(hintLabel(entry, "lbAddTitleHint", QStringLiteral("勾选上面需要的课目，生成标题")), 1);
        column->addLayout(title);
        auto* term = new QHBoxLayout;
        cmbResultYear = new QComboBox(entry);
        cmbResultYear->setObjectName(QStringLiteral("cmbResultYear"));
        cmbResultYear->setPlaceholderText(QStringLiteral("学籍年度"));
        // From 2010 on, and never short of the current year.
        for (int year = 2010, last = std::max(2030, LocalClock::Today().year()); year <= last; ++year)
            cmbResultYear->addItem(QString::number(year));
        cmbResultYear->setCurrentIndex(-1);
        cmbResultTerm = new QComboBox(entry);
        cmbResultTerm->setObjectName(QStringLiteral("cmbResultTerm"));
        cmbResultTerm->setPlaceholderText(QStringLiteral("学期"));
        cmbResultTerm->addItems({QStringLiteral("上半年"), QStringLiteral("下半年"), QStringLiteral("入学成绩")});
        cmbResultTerm->setCurrentIndex(-1);
        term->addWidget(subjectLabel(entry, "lbResultYear", QStringLiteral("学籍年度")));
        term->addWidget(cmbResultYear, 1);
        term->addWidget(subjectLabel(entry, "lbResultTerm", QStringLiteral("学期")));
        term->addWidget(cmbResultTerm, 1);
        column->addLayout(term);
        edtCulture = subjectMemo(entry, "edtCulture");
        column->addWidget(edtCulture, 1);
        column->addWidget(hintLabel(entry, "lbCultureHint", memoHint));
        column->addWidget(btnAddCultureResult);
        TItemListView* list = wireList("ListCulture", &TFrmAthlete::ListCultureEnter, &TFrmAthlete::ListCultureDblClick,
                                       &TFrmAthlete::ListCultureButtonClick);
        subjectArrange(tab, lbCutureResult, btnToEntry3, list, entry);
        connect(btnAddTitle, &QPushButton::clicked, this, [this] { btnAddTitleClick(btnAddTitle); });
        connect(btnAddCultureResult, &QPushButton::clicked, this,
                [this] { btnAddCultureResultClick(btnAddCultureResult); });
    }

    // Physical tests and outline assessments: a type, its item boxes, the date and the memo.
    struct TestTab {
        QWidget* tab;
        const char* panel;
        QComboBox* types;
        const QList<QCheckBox*>& boxes;
        QPushButton** titleButton;
        const char* titleName;
        TOptionalDateEdit** date;
        const char* dateName;
        QPlainTextEdit** memo;
        const char* memoName;
        QPushButton* run;
        QLabel* caption;
        QPushButton* back;
        const char* list;
    };
    cmbOutlineTypes = new QComboBox(tabOutlineResult);
    cmbOutlineTypes->setObjectName(QStringLiteral("cmbOutlineTypes"));
    const TestTab testTabs[] = {
        {tabTestResult, "plTestResult_Buttons", cmbTestTypes, TestChecks, &btnAddTestTitle, "btnAddTestTitle",
         &edtTestDate, "edtTestDate", &edtTestResult, "edtTestResult", btnAddTestResult, lbTestResult, btnToEntry4,
         "ListTestResult"},
        {tabOutlineResult, "plOutlineButtons", cmbOutlineTypes, OutlineChecks, &btnAddOutlineTitle,
         "btnAddOutlineTitle", &edtOutlineDate, "edtOutlineDate", &edtOutlineResult, "edtOutlineResult",
         btnAddOutline, lbOutlineResult, btnToEntry5, "ListOutlineReuslt"},
    };
    for (const TestTab& t : testTabs) {
        QWidget* entry = t.tab->findChild<QWidget*>(QString::fromLatin1(t.panel));
        delete entry->layout();
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 0, 0, 0);
        auto* type = new QHBoxLayout;
        type->addWidget(subjectLabel(entry, nullptr, QStringLiteral("测试类别")));
        t.types->setParent(entry);
        // No type is chosen until the user chooses one, also after the list is filled.
        t.types->setPlaceholderText(QStringLiteral("测试类别"));
        type->addWidget(t.types, 1);
        column->addLayout(type);
        column->addWidget(hintLabel(entry, nullptr,
                                    QStringLiteral("录入测试成绩前先选择测试类别，然后选择测试项目，更新标题")));
        for (QCheckBox* box : t.boxes)
            box->setParent(entry);
        column->addLayout(subjectBoxGrid(t.boxes));
        auto* title = new QHBoxLayout;
        *t.titleButton = subjectButton(entry, t.titleName, "更新录入的测试项标题");
        title->addWidget(*t.titleButton);
        title->addWidget(hintLabel(entry, nullptr, QStringLiteral("勾选上面需要的测试项，生成标题")), 1);
        column->addLayout(title);
        auto* date = new QHBoxLayout;
        date->addWidget(subjectLabel(entry, nullptr, QStringLiteral("选择测试日期")));
        *t.date = new TOptionalDateEdit(entry);
        (*t.date)->setObjectName(QString::fromLatin1(t.dateName));
        (*t.date)->setDate(LocalClock::Today());
        date->addWidget(*t.date, 1);
        column->addLayout(date);
        *t.memo = subjectMemo(entry, t.memoName);
        column->addWidget(*t.memo, 1);
        column->addWidget(hintLabel(entry, nullptr, memoHint));
        column->addWidget(t.run);
        subjectArrange(t.tab, t.caption, t.back, pageList(t.list), entry);
    }
    wireList("ListTestResult", &TFrmAthlete::ListTestResultEnter, &TFrmAthlete::ListTestResultDblClick,
             &TFrmAthlete::ListTestResultButtonClick);
    wireList("ListOutlineReuslt", &TFrmAthlete::ListOutlineReusltEnter, &TFrmAthlete::ListOutlineReusltDblClick,
             &TFrmAthlete::ListOutlineReusltButtonClick);
    connect(cmbTestTypes, &QComboBox::currentIndexChanged, this, [this] { cmbTestTypesChange(cmbTestTypes); });
    connect(cmbOutlineTypes, &QComboBox::currentIndexChanged, this, [this] { cmbOutlineTypesChange(cmbOutlineTypes); });
    connect(btnAddTestTitle, &QPushButton::clicked, this, [this] { btnAddTestTitleClick(btnAddTestTitle); });
    connect(btnAddTestResult, &QPushButton::clicked, this, [this] { btnAddTestResultClick(btnAddTestResult); });
    connect(btnAddOutlineTitle, &QPushButton::clicked, this, [this] { btnAddOutlineTitleClick(btnAddOutlineTitle); });
    connect(btnAddOutline, &QPushButton::clicked, this, [this] { btnAddOutlineClick(btnAddOutline); });
}

