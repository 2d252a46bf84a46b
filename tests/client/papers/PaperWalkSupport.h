#pragma once
// Papers as a user gets them: a demo account logs in through the real login,
// opens a page with its function button, picks what the paper is about, opens
// the menu and chooses the item; the real report library beside the program
// builds the paper against the stand-in with the demo data. The paper is then
// read as the user reads it: the report window's title and text, or the
// exported file (PDF text through QPdfDocument, workbooks and documents
// through the office read-back helpers).

#include "../MainWindowTestSupport.h"
#include "../RightClickTestSupport.h"
#include "OfficeReadBack.h"
#include "ReportWindowProbe.h"
#include "WaitUntil.h"

#include "DialogService.h"
#include "HeldPort.h"
#include "FileDialogService.h"
#include "LibraryLoader.h"
#include "LocalClock.h"
#include "ShellOpen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPointer>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

#include <map>
#include <vector>

#include <unistd.h>

// The people of the demo's units as papers print them, from the seeds: names,
// identity numbers, telephones and addresses of athletes, entered staff,
// coaches and judges. A unit account's papers hold none of another unit's.
struct TDemoUnitPeople {
    const char* Unit;
    std::vector<const char*> Marks;
};

inline const std::vector<TDemoUnitPeople>& DemoUnitPeople()
{
    static const std::vector<TDemoUnitPeople> units = {
        {"示范市第一中学",
         {"陈一鸣", "110101200805021233", "孙浩然", "110101200811110056", "周立新", "13900000011", "110101198003120037",
          "许文静", "13900001102", "110101198604120024", "何安宁", "13900001103", "谢文涛", "13800000401",
          "110101199205050019", "梁晨", "13900003112", "陆海", "13900002101", "孙国强", "何志勇", "唐秀英", "罗志刚",
          "13800000301", "邓雨欣", "13800000003", "13800000501", "示范市人民路1号"}},
        {"示范市第二中学",
         {"刘子豪", "110101200803150015", "周雨桐", "110101200902029026", "马志远", "13900001205", "110101197805050013",
          "宋佳", "13900001206", "韩东", "13900001207", "严明", "13900003201", "秦立", "13900003213", "钟敏",
          "13900002202", "示范市建设路8号"}},
        {"示范市体育运动学校",
         {"郑可欣", "110101200906060047", "王博文", "110101200707070015", "周文斌",
          "13800000101", "110101198001011013", "吴建峰", "郑光明", "11010119800101103X", "冯德胜", "孔祥瑞",
          "13900003311", "11010119711111019X", "彭飞", "13900001315", "林国栋", "13800000303", "示范市体育路2号"}},
        {"示范县体育局", {"钱丽萍", "13800000202", "马晓红", "13800000204", "高雅琴", "13800000302", "韩淑珍", "13800000402"}},
    };
    return units;
}

// The unit a demo account prints for, in every role it holds (the school's
// coach and the declaring unit's judge included); empty for the managers.
inline QString DemoAccountUnit(const QString& mobile)
{
    static const std::map<QString, const char*> units = {
        {QStringLiteral("13800000002"), "示范市体育运动学校"}, {QStringLiteral("13800000003"), "示范市第一中学"},
        {QStringLiteral("13800000004"), "示范市体育运动学校"}, {QStringLiteral("13800000005"), "示范市体育运动学校"},
        {QStringLiteral("13800000007"), "示范市第二中学"}};
    const auto it = units.find(mobile);
    return it == units.end() ? QString() : QString::fromUtf8(it->second);
}

// Whose papers are being read: set by the walk's login.
struct TPaperScope {
    QString Account;
    QString Unit;
    QString LastChecked;
};

inline TPaperScope& CurrentPaperScope()
{
    static TPaperScope scope;
    return scope;
}

// Every paper and export a walk reads passes here: for a unit account none
// of another unit's people may be in it.
inline void ExpectOwnUnitOnly(const QString& text)
{
    TPaperScope& scope = CurrentPaperScope();
    if (scope.Unit.isEmpty() || text.isEmpty() || text == scope.LastChecked)
        return;
    scope.LastChecked = text;
    for (const TDemoUnitPeople& unit : DemoUnitPeople()) {
        if (scope.Unit == QString::fromUtf8(unit.Unit))
            continue;
        for (const char* mark : unit.Marks)
            EXPECT_FALSE(text.contains(QString::fromUtf8(mark)))
                << scope.Account.toStdString() << " of " << scope.Unit.toStdString() << " got " << unit.Unit << "'s "
                << mark << " in " << text.left(500).simplified().toStdString();
    }
}

// What the report window shows: its title line and the documents' text.
struct TShownPaper {
    bool Shown = false;
    QString Title;
    QString Text;
    bool operator==(const TShownPaper&) const = default;
};

inline TShownPaper ShownPaper()
{
    TShownPaper paper;
    if (QWidget* window = VisibleReportWindow()) {
        paper.Shown = true;
        if (auto* title = window->findChild<QLabel*>(QStringLiteral("lbTitle")))
            paper.Title = title->text();
        paper.Text = ReportWindowText(window);
        ExpectOwnUnitOnly(paper.Title + QLatin1Char('\n') + paper.Text);
    }
    return paper;
}

// The rows of every table the report window shows, each row's cells in order.
inline std::vector<QStringList> ShownTableRows()
{
    std::vector<QStringList> rows;
    QWidget* window = VisibleReportWindow();
    for (const QTextBrowser* browser : window ? window->findChildren<QTextBrowser*>() : QList<QTextBrowser*>())
        for (QTextFrame* frame : browser->document()->rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame))
                for (int r = 0; r < table->rows(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columns(); ++c) {
                        QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                        cell.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        cells << cell.selectedText();
                    }
                    rows.push_back(cells);
                }
    return rows;
}

// The text of every page of a PDF file, pages joined by a form feed.
inline QString PdfText(const QString& path, int* pages = nullptr)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    if (pages)
        *pages = document.pageCount();
    QStringList texts;
    for (int p = 0; p < document.pageCount(); ++p)
        texts << document.getAllText(p).text();
    const QString text = texts.join(QLatin1Char('\f'));
    ExpectOwnUnitOnly(text);
    return text;
}

// A workbook's first sheet by rows and columns: a cell the sheet leaves out
// reads empty, so every text keeps its column.
inline std::vector<QStringList> SheetRows(const QString& path)
{
    std::map<int, std::map<int, QString>> cells;
    int columns = 0;
    for (const auto& [ref, text] : sheetTexts(path)) {
        qsizetype digits = 0;
        while (digits < ref.size() && !ref[digits].isDigit())
            ++digits;
        int column = 0;
        for (qsizetype i = 0; i < digits; ++i)
            column = column * 26 + (ref[i].unicode() - 'A' + 1);
        cells[ref.mid(digits).toInt()][column - 1] = text;
        columns = std::max(columns, column);
    }
    std::vector<QStringList> rows;
    for (const auto& [row, texts] : cells) {
        QStringList line;
        for (int c = 0; c < columns; ++c)
            line << (texts.count(c) ? texts.at(c) : QString());
        rows.push_back(line);
    }
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    ExpectOwnUnitOnly(lines.join(QLatin1Char('\n')));
    return rows;
}

// The texts of a workbook's first sheet, row by row, the cells a row holds
// joined by tabs.
inline QString SheetText(const QString& path)
{
    QStringList lines;
    for (const QStringList& row : SheetRows(path)) {
        QStringList held;
        for (const QString& cell : row)
            if (!cell.isEmpty())
                held << cell;
        lines << held.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// The run texts of a .docx's body.
inline QString DocxText(const QString& path)
{
    const QString text = xmlRunTexts(zipPart(path, QStringLiteral("word/document.xml")));
    ExpectOwnUnitOnly(text);
    return text;
}

// The text of an exported file by its kind.
inline QString ExportedText(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return PdfText(path);
    if (suffix == QLatin1String("xlsx"))
        return SheetText(path);
    if (suffix == QLatin1String("docx"))
        return DocxText(path);
    const QString text = QString::fromUtf8(fileBytes(path));
    ExpectOwnUnitOnly(text);
    return text;
}

// A title or text with the dates of the clock the tests set filled in: {Y}
// this year, {LY} last year, {Y-3}, {D} today, {D-1} yesterday, {M} this
// month, {LM} last month.
inline QString PaperDated(const char* text)
{
    const QDate today = LocalClock::Today();
    const QDate yesterday = today.addDays(-1);
    const QDate lastMonth = today.addMonths(-1);
    QString s = QString::fromUtf8(text);
    // The statistics periods run to yesterday, the last full day.
    s.replace(QStringLiteral("{YY}"), QString::number(yesterday.year()));
    s.replace(QStringLiteral("{YY-1}"), QString::number(yesterday.year() - 1));
    s.replace(QStringLiteral("{YY-3}"), QString::number(yesterday.year() - 3));
    s.replace(QStringLiteral("{YM}"), yesterday.toString(QStringLiteral("yyyy-MM")));
    s.replace(QStringLiteral("{LM-END}"),
              QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth()).toString(QStringLiteral("yyyy-MM-dd")));
    s.replace(QStringLiteral("{Y}"), QString::number(today.year()));
    s.replace(QStringLiteral("{LY}"), QString::number(today.year() - 1));
    s.replace(QStringLiteral("{Y-3}"), QString::number(today.year() - 3));
    s.replace(QStringLiteral("{D-1}"), yesterday.toString(QStringLiteral("yyyy-MM-dd")));
    s.replace(QStringLiteral("{D}"), today.toString(QStringLiteral("yyyy-MM-dd")));
    s.replace(QStringLiteral("{M}"), today.toString(QStringLiteral("yyyy-MM")));
    s.replace(QStringLiteral("{LM}"), lastMonth.toString(QStringLiteral("yyyy-MM")));
    return s;
}

// What a refused or empty paper says instead of the data.
inline bool IsRefusal(const QString& text)
{
    for (const char* mark : {"无法生成报表", "无查询数据", "获取数据失败", "参数错误", "无此注册年度"})
        if (text.contains(QString::fromUtf8(mark)))
            return true;
    return false;
}

// The report library reads the platform server's address from the settings
// once, in its own copy of them: for this process they name one loopback
// port it holds, on which every walk's stand-in serves its platform role, so
// that no paper reaches a demo running on the machine's fixed ports and no
// other program takes the port between two walks.
struct TPaperCentralOverlay {
    TPaperCentralOverlay()
    {
        if (qEnvironmentVariableIsSet("QUORVANE_SETTINGS_OVERLAY"))
            return;
        path = QDir::temp().filePath(QStringLiteral("quorvane-papers-%1.ini").arg(::getpid()));
        QFile file(path);
        if (held.port() == 0 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(QStringLiteral("[Interface]\r\nCentralHost=127.0.0.1\r\nCentralPort=%1\r\n").arg(held.port()).toLatin1());
        file.close();
        qputenv("QUORVANE_SETTINGS_OVERLAY", path.toLocal8Bit());
        port = held.port();
    }
    ~TPaperCentralOverlay()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
    devserver::HeldPort held;
    int port = 0;
    QString path;
};
inline const TPaperCentralOverlay PaperCentral;

class PaperWalkTest : public DemoAccountTest {
protected:
    void configure(devserver::Config& config) override
    {
        DemoAccountTest::configure(config);
        if (PaperCentral.port)
            config.heldPorts[devserver::Role::Central] = &PaperCentral.held;
    }

    void SetUp() override
    {
        DemoAccountTest::SetUp();
        if (!RealReportLibraryBuilt())
            GTEST_SKIP() << "libTabulon.so is not built beside the tests";
        ASSERT_NE(PaperCentral.port, 0) << "no platform port for the report library";
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        FileDialogService::ClearRequests();
        DialogService::ClearShownTexts();
        QDir().mkpath(reportFolder());
        // The library's own boxes and file dialogs are real widgets: answered
        // as a user answers them, their texts kept.
        QObject::connect(&libraryDialogs, &QTimer::timeout, [this] { answerLibraryDialog(); });
        libraryDialogs.start(20);
    }

    void TearDown() override
    {
        CurrentPaperScope() = {};
        libraryDialogs.stop();
        closePopups();
        if (DM)
            DM->CloseReportModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibraryLoader::UseFolder(QString());
        ShellOpen::ClearOpened();
        ShellOpen::UseScript(false);
        // The papers written by this test go with it.
        QDir(reportFolder()).removeRecursively();
        QDir(documentsFolder()).removeRecursively();
        DemoAccountTest::TearDown();
    }

    // The demo's login, which also names whose papers the walk then reads.
    void logIn(const char* mobile)
    {
        CurrentPaperScope() = {QString::fromLatin1(mobile), DemoAccountUnit(QString::fromLatin1(mobile)), {}};
        DemoAccountTest::logIn(mobile);
    }

    static QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
    static QString reportFolder() { return documentsFolder() + QStringLiteral("/myReport"); }

    // The path a library file dialog is answered with; a relative name lies
    // in the report folder.
    void saveAs(const QString& name) { saveAsPath = QDir(reportFolder()).filePath(name); }

    void answerLibraryDialog()
    {
        dialogAnswers.answer(saveAsPath.isEmpty() ? QDir(reportFolder()).filePath(QStringLiteral("另存为.pdf"))
                                                  : saveAsPath);
    }

    static void closePopups()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The pop-up menu that stands open, waited for.
    static QMenu* openMenu()
    {
        QMenu* menu = nullptr;
        waitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000);
        return menu;
    }

    // The chain of menus from the open one down to the item's menu, or empty.
    static QList<QAction*> pathTo(QMenu* menu, const QString& item)
    {
        for (QAction* a : menu->actions()) {
            if (a->objectName() == item)
                return {a};
            if (QMenu* sub = a->menu())
                if (QList<QAction*> below = pathTo(sub, item); !below.isEmpty())
                    return QList<QAction*>{a} + below;
        }
        return {};
    }

    // The item chosen in the open pop-up as a user chooses it: submenus
    // opened by a click, the item clicked. Fails when the item is not shown.
    static void choose(const char* item)
    {
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << "no menu is open for " << item;
        const QList<QAction*> path = pathTo(menu, QString::fromLatin1(item));
        ASSERT_FALSE(path.isEmpty()) << item << " is not in " << menu->objectName().toStdString();
        for (QAction* a : path) {
            ASSERT_TRUE(a->isVisible()) << a->objectName().toStdString() << " is hidden";
            ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString() << " is disabled";
            const QRect place = menu->actionGeometry(a);
            ASSERT_TRUE(place.isValid()) << a->objectName().toStdString();
            if (QMenu* sub = a->menu()) {
                QTest::mouseMove(menu, place.center());
                QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
                ASSERT_TRUE(waitUntil([&] { return sub->isVisible(); }, 2000)) << a->objectName().toStdString();
                menu = sub;
            } else {
                QTest::mouseMove(menu, place.center());
                QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
            }
        }
        QCoreApplication::processEvents();
    }

    // A right-click on an item of a list or tree, then the item of its menu.
    static void chooseOn(QAbstractItemView* view, const QModelIndex& index, const char* item)
    {
        ASSERT_TRUE(index.isValid()) << item;
        view->scrollTo(index);
        rightClickItem(view, index);
        choose(item);
    }

    // A click on the button that pops its menu up, then the item.
    static void chooseFrom(QAbstractButton* button, const char* item)
    {
        ASSERT_NE(button, nullptr) << item;
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        choose(item);
    }

    // The paper the window shows once it differs from the one before.
    static TShownPaper nextPaper(const TShownPaper& before, int ms = 20000)
    {
        TShownPaper now;
        waitUntil(
            [&] {
                now = ShownPaper();
                return now.Shown && !(now == before);
            },
            ms);
        return now;
    }

    // Files of the report and documents folders written since the mark, newest first.
    static QStringList writtenSince(const QDateTime& mark)
    {
        QList<QFileInfo> found;
        for (const QString& folder : {documentsFolder(), QCoreApplication::applicationDirPath()}) {
            QDirIterator it(folder, QDir::Files, folder == documentsFolder() ? QDirIterator::Subdirectories
                                                                              : QDirIterator::NoIteratorFlags);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                if (info.lastModified() >= mark && !info.fileName().startsWith(QLatin1Char('.')))
                    found << info;
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
        QStringList paths;
        for (const QFileInfo& info : found)
            paths << info.absoluteFilePath();
        return paths;
    }

    // The newest PDF written since the mark, waited for; empty when none came.
    static QString pdfWrittenSince(const QDateTime& mark, int ms = 20000)
    {
        QString pdf;
        waitUntil(
            [&] {
                for (const QString& path : writtenSince(mark))
                    if (path.endsWith(QLatin1String(".pdf"))) {
                        pdf = path;
                        return true;
                    }
                return false;
            },
            ms);
        return pdf;
    }

    // The file the user was handed since the last call: opened through the
    // client's opener, or, where the report library opens a file itself and
    // nothing can open it (its own opener has no desktop on a test machine),
    // named by its notice, which is taken from the messages. Empty for none.
    QString takeHandedFile()
    {
        if (!ShellOpen::OpenedUrls().isEmpty()) {
            const QString path = ShellOpen::OpenedUrls().constLast().toLocalFile();
            ShellOpen::ClearOpened();
            return path;
        }
        const QString notice = QStringLiteral("文件已保存：");
        for (qsizetype i = libraryTexts.size() - 1; i >= 0; --i)
            if (libraryTexts[i].startsWith(notice))
                return QDir::fromNativeSeparators(libraryTexts.takeAt(i).mid(notice.size()).trimmed());
        return {};
    }

    // Every message of the pages and the library since the last call.
    QStringList takeMessages()
    {
        QStringList texts = DialogService::ShownTexts() + libraryTexts;
        DialogService::ClearShownTexts();
        libraryTexts.clear();
        return texts;
    }

    QTimer libraryDialogs;
    TReportDialogAnswerer dialogAnswers;
    QStringList& libraryTexts = dialogAnswers.Texts;
    QString saveAsPath;
};

// One shown paper's checks: its title, the texts the demo data must put in
// it, and no refusal in their place.
inline void ExpectPaper(const TShownPaper& paper, const char* title, std::initializer_list<const char*> texts)
{
    EXPECT_TRUE(paper.Shown) << "no report window";
    EXPECT_EQ(paper.Title, QString::fromUtf8(title));
    EXPECT_FALSE(IsRefusal(paper.Text)) << paper.Text.left(400).toStdString();
    for (const char* seen : texts)
        EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(seen))) << seen << " not in " << paper.Text.left(600).toStdString();
}
