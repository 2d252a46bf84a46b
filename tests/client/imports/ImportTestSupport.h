#pragma once
// Support of the workbook import tests: a data module against the stand-in
// with the dialogs scripted, the work callbacks and the running signal
// recorded, a fixed clock, a Documents folder of its own, and helpers that
// read files and workbooks back.

#include "../../common/WorkbookTestSupport.h"
#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "LocalClock.h"
#include "Workbook.h"
#include "DataModule_Import_Frame.h"
#include "WorkbookSettings.h"
#include "WorkbookReadBack.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace importtest {

// The open failure the layer gives for the file.
inline QString LayerOpenError(const QString& path)
{
    TWorkbook book;
    book.SetLimits(WorkbookLimitsFromSettings());
    EXPECT_FALSE(book.Open(path)) << path.toStdString();
    return book.ErrorText();
}

// The names of the zip's entries with their bytes.
inline std::map<std::string, QByteArray> ZipEntries(const QString& path)
{
    std::map<std::string, QByteArray> entries;
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
    if (!z)
        return entries;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(z, zip_uint64_t(i), 0))
            entries[name] = QByteArray();
    zip_discard(z);
    for (auto& [name, bytes] : entries)
        bytes = ReadZipEntry(path, name.c_str());
    return entries;
}

// A sheet part around the given <sheetData> rows (and whatever follows it).
inline QByteArray SheetXml(const QByteArray& rows, const QByteArray& dimension = "A1",
                           const QByteArray& afterData = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<dimension ref=\"" +
           dimension + "\"/><sheetData>" + rows + "</sheetData>" + afterData + "</worksheet>";
}

// An inline-string cell of a sheet part.
inline QByteArray InlineCell(const QByteArray& ref, const QByteArray& text)
{
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// The file names in a folder.
inline QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A small import of the tests' own: titles 姓名, 身份证 and 备注, a fourth
// kind 末列, one request per row to the stand-in. A row without name and
// identity number ends the data, a name "略" is passed over, "跳" is skipped.
namespace sample {
constexpr const char* kMethod = "Interface_Athlete_Flags_Function";
constexpr const char* kFuncTitle = "frametest";
enum Kind { kName, kIdCard, kNote, kExtra, kKinds };

inline QString noTitleMessage()
{
    return QStringLiteral("没有找到测试名单的标题行！");
}
inline QString missingMessage()
{
    return QStringLiteral("测试名单缺少姓名列！");
}
inline QString question()
{
    return QStringLiteral("\r\r测试名单导入失败，是否终止导入？");
}

inline TImportRules Rules(int threshold = 2, bool numberTitles = false, bool skipOnReadError = false)
{
    using namespace ImportText;
    TImportRules rules;
    rules.Title = QStringLiteral("测试名单");
    rules.TitleTest = Either(AnyOf(TTitleForm::Equals, {"姓名"}),
                             Either(AnyOf(TTitleForm::Contains, {"身份证", "备注"}),
                                    AnyOf(TTitleForm::ContainsUpper, {"IDCARD"})));
    rules.Threshold = threshold;
    rules.NumberTitles = numberTitles;
    rules.NoTitleMessage = noTitleMessage();
    rules.Columns = {
        {kName, Either(AnyOf(TTitleForm::Equals, {"姓名"}), AnyOf(TTitleForm::EqualsUpper, {"NAME"}))},
        {kIdCard, Either(AnyOf(TTitleForm::Contains, {"身份证"}), AnyOf(TTitleForm::ContainsUpper, {"IDCARD"}))},
        {kNote, AnyOf(TTitleForm::Contains, {"备注"})},
        {kExtra, AnyOf(TTitleForm::Contains, {"末列"})},
    };
    rules.KindCount = kKinds;
    rules.MissingColumns = [](const std::vector<int>& columns) {
        return columns.size() > size_t(kName) && columns[kName] > 0 ? QString() : missingMessage();
    };
    rules.ReadRow = [](TImportRow& row) {
        TRowOutcome out;
        const QString name = row.Text(kName);
        const QString idcard = row.Text(kIdCard);
        const QString note = row.Text(kNote);
        const QString extra = row.Text(kExtra);
        if (row.Unreadable()) {
            out.Kind = TRowOutcome::TKind::ReadError;
            return out;
        }
        if (name.isEmpty() && idcard.isEmpty()) {
            out.Kind = TRowOutcome::TKind::End;
            return out;
        }
        if (name == QStringLiteral("略")) {
            out.Kind = TRowOutcome::TKind::PassOver;
            return out;
        }
        if (name == QStringLiteral("跳")) {
            out.Kind = TRowOutcome::TKind::Skip;
            out.StatusText = QStringLiteral("跳过此行");
            return out;
        }
        JsonValue request = JsonValue::object();
        request.add("functitle", kFuncTitle);
        request.add("name", name);
        request.add("idcard", idcard);
        request.add("note", note);
        request.add("extra", extra);
        out.Kind = TRowOutcome::TKind::Send;
        out.Request = std::move(request);
        return out;
    };
    rules.SkipOnReadError = skipOnReadError;
    rules.Method = QString::fromLatin1(kMethod);
    rules.Question = question();
    return rules;
}
}  // namespace sample

}  // namespace importtest

// A data module against the stand-in for the imports: dialogs scripted, the
// work callbacks, the running signal and the status texts seen at each
// progress call recorded.
class ImportTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        LocalClock::SetFixed(QDateTime(QDate(2026, 12, 19), QTime(15, 0, 0)));
        QDir(folder.path()).mkpath(QStringLiteral("Documents"));
        DM->DocumentsFolder = filePath(QStringLiteral("Documents"));
        status = std::make_unique<QLabel>();
        dm->SetOnWorkStart([this] {
            ++workStarts;
            if (onWorkStart)
                onWorkStart();
        });
        dm->SetOnWorkEnd([this] { ++workEnds; });
        dm->SetOnWorkProgress([this](int row) {
            progress.push_back(row);
            progressTexts.push_back(status ? status->text() : QString());
            if (onProgress)
                onProgress(row);
        });
        QObject::connect(dm.get(), &TDM::WorkbookImportRunningChanged,
                         [this](bool running) { runningChanges.push_back(running); });
    }

    void TearDown() override
    {
        status.reset();
        LocalClock::UseRealClock();
        DialogService::UseScript(true);
        DataModuleTest::TearDown();
    }

    QStringList shown() const { return DialogService::ShownTexts(); }

    // The stand-in answers the sample import's rows: a name beginning with
    // "拒" or named by refuse() is refused with refusalPrefix + the name.
    void answerSampleRows()
    {
        auto state = refusals;
        server().handle(devserver::Role::Org, importtest::sample::kMethod, [state](const devserver::RecordedRequest& req) {
            const std::string name = req.value("name");
            std::lock_guard<std::mutex> guard(state->lock);
            if (name.rfind("拒", 0) == 0 || state->names.count(name))
                return devserver::Reply::error(-3, state->prefix + name);
            return devserver::Reply();
        });
    }
    void refuse(std::set<std::string> names, std::string prefix = "拒绝：")
    {
        std::lock_guard<std::mutex> guard(refusals->lock);
        refusals->names = std::move(names);
        refusals->prefix = std::move(prefix);
    }
    // The names the sample import sent, in order.
    std::vector<QString> sentNames()
    {
        std::vector<QString> names;
        for (const auto& r : server().requests(importtest::sample::kMethod))
            names.push_back(QString::fromStdString(r.value("name")));
        return names;
    }
    int run(const QString& path, const TImportRules& rules, bool withStatus = true)
    {
        return DM->RunWorkbookImport(path, rules, withStatus ? status.get() : nullptr);
    }

    // The stand-in renews the function pass as "FP2".
    void answerFunctionPass()
    {
        server().answerSql(devserver::Role::Org, "FunctionPass",
                           devserver::Reply::rows(parsedJson(R"([{"FunctionPass":"FP2"}])"), 8));
    }
    // A session of the organisation ORG1 whose function pass reads "FP0"
    // until an import renews it.
    void signInToImport()
    {
        DM->Login.orgid = QStringLiteral("ORG1");
        DM->Login.userid = QStringLiteral("U1");
        DM->Login.staffid = QStringLiteral("ST1");
        DM->Login.functionpass = QStringLiteral("FP0");
        answerFunctionPass();
    }
    // A workbook of texts in the test's folder, row 1 first; an empty text
    // leaves its cell empty.
    QString book(const QString& name, const std::vector<std::vector<const char*>>& rows)
    {
        const QString path = workbookPath(name);
        XlsxMaker maker(path);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (*rows[r][c])
                    maker.Text(int(r) + 1, int(c) + 1, importtest::u8(rows[r][c]));
        EXPECT_TRUE(maker.Close());
        return path;
    }

    // The workbook's path in the test's folder (a sub-folder made when named).
    QString workbookPath(const QString& name) const
    {
        const QString path = filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }

    // The confirmation of an import with the given title.
    static QString confirmText(const QString& title)
    {
        return QStringLiteral("导入类别：") + title +
               QStringLiteral("\r\r该文档数据符合导入条件。\r\r导入操作具有风险，请谨慎使用。\r\r是否继续执行数据导入操作？");
    }

    std::unique_ptr<QLabel> status;
    int workStarts = 0;
    int workEnds = 0;
    std::vector<int> progress;
    QStringList progressTexts;  // the status control's text at each progress call
    std::vector<bool> runningChanges;
    std::function<void()> onWorkStart;
    std::function<void(int)> onProgress;

private:
    struct Refusals {
        std::mutex lock;
        std::set<std::string> names;
        std::string prefix = "拒绝：";
    };
    std::shared_ptr<Refusals> refusals = std::make_shared<Refusals>();
};
