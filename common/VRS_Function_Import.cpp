// Sheet reading for the on-site interface: a result file prepared by its
// name, the result-document imports and the on-site sheet uploads.
#include "VRS_Function.h"

#include "DialogService.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// Rank list, long form: any of the five context values empty.
const char* const kRankAliasesLong =
    "单位|队伍|代表队|team;名次|排名|rank|place;成绩|result;姓名|选手|运动员|name;比赛号;纪录|记录;日期|gamedate;"
    "时间|starttime;场馆|venue;性别|gender;参赛组别|组别|组别级别|年龄组|groupname|grpname;距离|distance;泳式|style;"
    "参赛项目|参赛小项|项目|小项|event|eventname";
// Alias groups and keys pair up by position: the second group, 名次|排名|rank|place, belongs to the
// second key, place. A column added to one list needs its partner at the same place in the other,
// or each later column gets the wrong key.
const char* const kRankKeysLong =
    "delegationname=*;place=*;result=;athletenames=;bibid;recordtype;gamedate=;resulttime=;venue=;gender=;groupname=;"
    "distance;swimstyle;eventname=";
const char* const kRankAliasesShort = "单位|队伍|代表队|team;名次|排名|rank|place;成绩|result;姓名|选手|运动员|name;比赛号;纪录|记录";
// The short form has six columns. Group, gender, event, date and time are left out because
// UploadRankListRows then sends them once, as values of the request.
const char* const kRankKeysShort = "delegationname=*;place=*;result;athletenames=*;bibid;recordtype";
const char* const kResultAliases =
    "单位|队伍|代表队|TEAM|UNIT;分组|小组|组次|HEAT;道次|泳道|顺序|LANE|ORDER;姓名|选手|运动员|NAME;名次|排名|PLACE|RANK;"
    "小组名次|小组排名|PLACE HEAT|HEAT PLACE;成绩|RESULT;破纪录|破记录|RECORD;性别|gender;参赛组别|组别|年龄组|groupname|grpname;"
    "距离|distance;泳式|style;参赛项目|参赛小项|项目|小项|event|eventname;赛程|赛别|PHASE|round;场次|全能名称|allrdname|allround|MACTH;"
    "场序;日期|gamedate;时间|starttime;场馆;反应时|出发时|reaction|RT1|RT|R.T.;落后|分差|behind;分段长度;分段数;lap1";
// The list ends with the first lap only: the alias lap1 pairs with lapresult_1.
const char* const kResultKeys =
    "delegationname=*;heatno=*;laneno=*;athletenames=;place=;place_heat=;result;recordtype;gender=;groupname=;distance;"
    "swimstyle;eventname=;round=;matchno;matchcode;gamedate;resulttime;venue;reaction=;behind=;laplen=;lapcounts=;lapresult_1=";
const char* const kStartAliases =
    "单位|队伍|代表队|team;分组|小组|组次|HEAT;道次|泳道|顺序|LANE|ORDER;姓名|选手|运动员|name;姓名1|选手1|运动员1|swimmer1;"
    "姓名2|选手2|运动员2|swimmer2;姓名3|选手3|运动员3|swimmer3;姓名4|选手4|运动员4|swimmer4;性别|gender;"
    "参赛组别|组别|年龄组|groupname|grpname;距离|distance;泳式|style;参赛项目|参赛小项|项目|小项|eventname|event;"
    "赛程|赛别|round|PHASE;场次|全能名称|MACTH|allrdname;场序;日期|gamedate;时间|time;场馆|venue";
// A start list has one column for the names together and four more for single swimmers, each with
// its own key.
const char* const kStartKeys =
    "delegationname=;heatno=*;laneno=*;athletenames=;athlete1=;athlete2=;athlete3=;athlete4=;gender=;groupname=;distance;"
    "swimstyle;eventname=;round=;matchno=;matchcode;gamedate=;resulttime=;venue";
const char* const kScheduleDocAliases =
    "日期|gamedate;时间|starttime;场馆|venue;性别|gender;参赛组别|组别|年龄组|grpname|group;距离|distance;泳式|style;"
    "参赛项目|参赛小项|项目|小项|项目名称|小项名称|event|eventname;全能|全能或场次|全能名称|allrdname|allround|场次|match;"
    "赛程|赛别|phase|round";
const char* const kScheduleDocKeys = "gamedate=;resulttime=;venue;gender=;groupname=;distance;swimstyle;eventname=;match=;round=";
const char* const kRecordAliases =
    "单位|队伍|代表队|team;分组|小组|组次|HEAT;道次|泳道|顺序|LANE|ORDER;姓名|姓名1|选手1|运动员1|swimmer1;"
    "姓名2|选手2|运动员2|swimmer2;姓名3|选手3|运动员3|swimmer3;姓名4|选手4|运动员4|swimmer4;性别|gender;"
    "参赛组别|组别|年龄组|groupname|grpname;距离|distance;泳式|style;参赛项目|参赛小项|项目|小项|eventname|event;"
    "赛程|赛别|round|PHASE;场次|全能名称|MACTH|allrdname;成绩;原纪录|原记录;记录类别|纪录类别";
// Unlike in the start list, the plain name column 姓名 pairs with athlete1 here; there is no
// athletenames key.
const char* const kRecordKeys =
    "delegationname=;heatno=*;laneno=*;athlete1=;athlete2=;athlete3=;athlete4=;gender=;groupname=;distance;swimstyle;"
    "eventname=;round=;matchno=;result;oldresult;recordtype";

const char* const kScheduleSheetAliases =
    "比赛单元|session;日期|gamedate;时间|starttime;场馆|venue;性别|gender;参赛组别|组别|年龄组|grpname|group;距离|distance;"
    "泳式|style;参赛项目|参赛小项|项目|小项|项目名称|小项名称|event|eventname;"
    "全能|全能或场次|全能名称|allrdname|allround|场次|match;赛程|赛别|phase|round";
// The same ten columns as in the schedule document, with the session column as matchname in front
// of them.
const char* const kScheduleSheetKeys =
    "matchname;gamedate=;resulttime=;venue;gender=;groupname=;distance;swimstyle;eventname=;match=;round=";
const char* const kAthleteAliases =
    "身份;姓名;性别;单位|注册单位|队伍|代表队|代表单位;生日|出生年月|出生年份|出生日期|参赛年龄;身份证|身份证号;比赛号;注册号;"
    "球衣号|球帽号;教练;年级;身高;体重;联合|协议;比例;双计;参赛组别|组别|年龄组;项目|小项|参赛项目|参赛小项;配对|标识|替补;"
    "距离;泳式;报名成绩";
const char* const kAthleteKeys =
    "type=;name=;gender;delegationname=;birthday=;idcard=;bibid=;enrollid;shirtno=;coach=;schoolgrade;height=;weight=;"
    "unitagreement;agreementratio;unitdouble;groupname=;eventname=;partner;distance;swimstyle;result";
const char* const kEntryDeleteAliases = "姓名;性别;单位|注册单位;身份证|身份证号;项目;备注";
const char* const kEntryDeleteKeys = "name=;gender;delegationname=;idcard=;sport=;remark=";
const char* const kChangeAliases = "姓名;性别;单位|注册单位;身份证|身份证号;项目;改后|修改;备注";
// The grade and the position sheet share kChangeAliases. Its sixth group, 改后|修改, becomes
// schoolgrade with this list and position with the next one, so the key list alone decides what
// the changed value means.
const char* const kSchoolGradeKeys = "name=;gender;delegationname=;idcard=;sport=;schoolgrade;remark=";
const char* const kPositionKeys = "name=;gender;delegationname=;idcard=;sport=;position;remark=";

// Arrays from CopyArrayAsText and SliceArrayAsText are given back through FreeArray, not through a
// plain delete. Holding them in OwnedArray does this on every way out of a method, early returns
// included.
struct ArrayDeleter {
    void operator()(JsonValue* array) const { TSQLServerFunc::FreeArray(array); }
};
using OwnedArray = std::unique_ptr<JsonValue, ArrayDeleter>;

}  // namespace

// One batched sheet upload: its lists, sub-command and fixed values.
struct TSQLServerFunc::TSheetUpload {
    // The two lists must pair up by position, as everywhere in this file. The import methods fill
    // this struct by position too, so a new field belongs at the end or in each of their calls.
    const char* Aliases;
    const char* Keys;
    const char* Functitle;
    const char* Testmode;  // nullptr: "8" in arrangement mode 1, else "9"
    // The highest number of rows in one request. It must be at least 1, since the upload loop
    // moves forward by it.
    int BatchSize;
    // True puts the token right after the session keys, false puts it after the data.
    bool TokenAfterSport;
};

// The rows read become the result rows of this object, where ResultCount and ResultArray find
// them. They last only until the next server call.
int TSQLServerFunc::ImportSheetRows(const QString& file, const QString& aliases, const QString& keys)
{
    return Rest->ImportExcelTable(file, aliases, keys);
}

// Only rows of this reading are sent: a failed read or a sheet without data
// rows sends nothing, so that no server data is replaced by an empty list.
int TSQLServerFunc::ReadSheetForUpload(const QString& file, const char* aliases, const char* keys)
{
    if (const int refused = GameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    // The lists hold Chinese headings as UTF-8 bytes, hence fromUtf8. A failed read is reported as
    // NoRows whatever code the reader gave.
    if (ImportSheetRows(file, QString::fromUtf8(aliases), QString::fromUtf8(keys)) != 0)
        return VrsCode::NoRows;
    if (ResultCount() == 0)
        return Refuse(VrsCode::NoRows, QStringLiteral("没有有效数据！"));
    return 0;
}

// Builds the common head of the sheet requests. The token is left out on purpose of order: each
// caller adds it at its own place, before or after the data.
JsonValue TSQLServerFunc::ImportRequest(const char* functitle, const char* testmode) const
{
    JsonValue request = NewRequest(functitle);
    request.add("testmode", testmode);
    request.add("workmode", "1");
    request.add("datamode", "6");
    AddSessionKeys(request);
    return request;
}

// Takes the data from the current result rows, so no server call may come between reading the
// sheet and this one. With byMode the token is added here, after the data; without it the caller
// must have added the token already, as the schedule and record imports do.
int TSQLServerFunc::SendDocument(JsonValue request, const char* dataKey, bool byMode)
{
    request.add(dataKey, ResultArrayBase64());
    if (byMode)
        AddToken(request);
    return byMode ? CallVrsByMode(request) : CallVrsInfo(request);
}

// ---- result files -----------------------------------------------------------

int TSQLServerFunc::PrepareResultFile(const QString& path, int scheduleId)
{
    if (ServerHost.isEmpty())
        return Refuse(VrsCode::NotSet, QStringLiteral("服务器地址没有初始化！"));
    if (!GameBound)
        return Refuse(VrsCode::NotSet, QStringLiteral("赛事未设置！"));
    if (!QFileInfo(path).isFile())
        return Refuse(VrsCode::FileOpen, QStringLiteral("文档打开失败！"));
    if (const int refused = WriteGuard())
        return refused;
    // The caller's item holds while the server is asked; the item in the reply takes its place
    // further down.
    CurrentScheduleId = scheduleId;

    const QString fileName = QFileInfo(path).fileName();
    JsonValue request = NewRequest("prepare_result_filename");
    request.add("filename", fileName);
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    const int prepared = Rest->CallResultInterface(ServerHost, ServerPort, QStringLiteral("Interface_VRS_Info_Func"),
                                                   QString(), &request, QString(), false);
    if (prepared != 0)
        return prepared;

    // These three values must be copied before the import starts, because reading the sheet and
    // every later call replace the reply rows.
    const int replySchedule = RowIntAt(0, QStringLiteral("scheduleid"));
    const int docType = RowIntAt(0, QStringLiteral("doctype"));
    const QString docSport = RowTextAt(0, QStringLiteral("sportid"));
    // The sport of the document only fills a gap; a sport already set is kept. SendResultFile
    // still gets the sport of the document.
    if (SportId.isEmpty() && !docSport.isEmpty())
        SportId = docSport;
    CurrentScheduleId = replySchedule;

    int result = 0;
    // The document type picks the importer. Types 2, 6 and 8 are read without a schedule item,
    // while 10, 15 and 16 pass on the item from the reply.
    switch (docType) {
    case 2: result = ImportAthleteInfoSheet(path); break;
    case 6: result = ImportScheduleDocument(path); break;
    case 8: result = ImportRecordListDocument(path); break;
    case 10: result = ImportStartListDocument(path, replySchedule); break;
    case 15: result = ImportResultListDocument(path, replySchedule); break;
    case 16: result = ImportRankListDocument(path, replySchedule); break;
    default:
        // Types below 21 without a case of their own are refused, so 7 and 20 stop here, while 21
        // and above are uploaded whole, without reading any sheet.
        if (docType < 21)
            return Refuse(VrsCode::UnknownDocType, QStringLiteral("不支持的文档类别！"));
        {
            const QString content = ReadFileBase64(path);
            // Empty content counts as a failed open, so that no empty document is sent in place of
            // the file.
            if (content.isEmpty())
                return Refuse(VrsCode::FileOpen, QStringLiteral("成绩文档打开失败！"));
            result = SendResultFile(fileName, docSport, docType, replySchedule, content);
        }
    }
    if (result != 0) {
        OwnMessage = Rest->LastErrorText();
        OwnCode = Rest->LastErrorCode();
    }
    return result;
}

// ---- result-document imports -------------------------------------------------

int TSQLServerFunc::UploadRankListRows(const QString& file, const QString& groupname, const QString& gender,
                                       const QString& eventname, const QString& gamedate, const QString& resulttime)
{
    // One missing value is enough for the long form. With group, gender, event and date given but
    // no time, the sheet itself must supply all five columns.
    const bool longForm = groupname.isEmpty() || gender.isEmpty() || eventname.isEmpty() || gamedate.isEmpty()
        || resulttime.isEmpty();
    if (const int code = ReadSheetForUpload(file, longForm ? kRankAliasesLong : kRankAliasesShort,
                                            longForm ? kRankKeysLong : kRankKeysShort))
        return code;
    JsonValue request = ImportRequest("add_ranklist_data", ArrangeMode != 0 ? "8" : "9");
    AddText(request, "groupname", groupname);
    AddText(request, "gender", gender);
    AddText(request, "eventname", eventname);
    AddText(request, "gamedate", gamedate);
    AddText(request, "resulttime", resulttime);
    request.add("doctype", "16");
    request.add("disableautosum", "0");
    return SendDocument(std::move(request), "rankdata", true);
}

int TSQLServerFunc::ImportRankListDocument(const QString& file, int scheduleId)
{
    if (const int refused = GameGuard())
        return refused;
    if (scheduleId < 0) {
        // A negative item means that the file name has to tell it. The lookup writes straight into
        // scheduleId and its return code is not used: when it fails, scheduleId stays at -1 and
        // the long form below takes over.
        int docType = 0, docStatus = 0;
        CheckResultFileName(file, scheduleId, docType, docStatus);
        if (scheduleId >= 1) {
            if (docType != 16)
                return Refuse(VrsCode::QueueEmpty, QStringLiteral("文档类别不匹配！"));
            if (docStatus == 11)
                return Refuse(VrsCode::QueueEmpty, QStringLiteral("对应成绩项已审核确认，不能修改！"));
        }
    }
    // Without an item, five empty values make UploadRankListRows use the long form, where the rows
    // name their own event. A caller passing 0 gets here without the lookup.
    if (scheduleId < 1)
        return UploadRankListRows(file, QString(), QString(), QString(), QString(), QString());

    if (const int code = ReadSheetForUpload(file, kRankAliasesLong, kRankKeysLong))
        return code;
    // Every server call replaces the cursor rows: the rows are sent from a copy.
    OwnedArray rows(CopyArrayAsText(ResultArray()));
    const int count = static_cast<int>(rows->size());
    if (StartCallback)
        StartCallback();
    int result = 0;
    // The step is the whole count, so the loop runs once and sends all rows in one request. With
    // 30 rows start goes from 0 to 30, and the progress callback gets 30.
    for (int start = 0; start < count;) {
        OwnedArray batch(SliceArrayAsText(rows.get(), start, count));
        JsonValue request = ImportRequest("add_ranklist_data", ArrangeMode != 0 ? "8" : "9");
        AddInt(request, "scheduleid", scheduleId);
        request.add("doctype", "16");
        request.add("disableautosum", "0");
        request.add("disablecallback", "1");
        request.add("rankdata", ArrayToBase64(batch.get()));
        AddToken(request);
        result = CallVrsByMode(request);
        start += count;
        if (ProgressCallbackFn)
            ProgressCallbackFn(std::min(start, count));
    }
    // Reached after a failed call as well, so each StartCallback has its EndCallback.
    if (EndCallback)
        EndCallback();
    return result;
}

int TSQLServerFunc::ImportResultListDocument(const QString& file, int scheduleId)
{
    if (const int code = ReadSheetForUpload(file, kResultAliases, kResultKeys))
        return code;
    // Any arrangement mode other than 0 gives testmode 8. The item number goes with the request as
    // a whole, not with its rows.
    JsonValue request = ImportRequest("add_resultlist_data", ArrangeMode != 0 ? "8" : "9");
    AddInt(request, "scheduleid", scheduleId);
    request.add("doctype", "15");
    request.add("disableautosum", "0");
    request.add("sourcemode", "0");
    return SendDocument(std::move(request), "resultdata", true);
}

int TSQLServerFunc::ImportStartListDocument(const QString& file, int scheduleId)
{
    if (const int code = ReadSheetForUpload(file, kStartAliases, kStartKeys))
        return code;
    JsonValue request = ImportRequest("add_startlist_data", ArrangeMode != 0 ? "8" : "9");
    AddInt(request, "scheduleid", scheduleId);
    request.add("doctype", "10");
    request.add("disableautosum", "0");
    request.add("sourcemode", "0");
    return SendDocument(std::move(request), "resultdata", true);
}

int TSQLServerFunc::ImportScheduleDocument(const QString& file)
{
    if (const int code = ReadSheetForUpload(file, kScheduleDocAliases, kScheduleDocKeys))
        return code;
    JsonValue request = ImportRequest("add_schedule_data", "9");
    // The token goes in here because SendDocument adds none when its last argument is false.
    AddToken(request);
    request.add("doctype", "6");
    request.add("disableautosum", "0");
    request.add("sourcemode", "0");
    return SendDocument(std::move(request), "resultdata", false);
}

int TSQLServerFunc::ImportRecordListDocument(const QString& file)
{
    if (const int code = ReadSheetForUpload(file, kRecordAliases, kRecordKeys))
        return code;
    JsonValue request = ImportRequest("add_recordlist_data", "9");
    AddToken(request);
    request.add("doctype", "8");
    request.add("disableautosum", "0");
    request.add("sourcemode", "0");
    return SendDocument(std::move(request), "resultdata", false);
}

// ---- on-site sheet uploads ---------------------------------------------------

int TSQLServerFunc::ImportScheduleSheet(const QString& file)
{
    if (const int code = ReadSheetForUpload(file, kScheduleSheetAliases, kScheduleSheetKeys))
        return code;
    // Sends the same function and document type as ImportScheduleDocument, but with testmode 8 and
    // to the arrangement interface. The data is added by hand, as SendDocument does not reach that
    // interface.
    JsonValue request = ImportRequest("add_schedule_data", "8");
    request.add("doctype", "6");
    request.add("disableautosum", "0");
    request.add("sourcemode", "0");
    request.add("resultdata", ResultArrayBase64());
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::UploadSheetInBatches(const QString& file, const TSheetUpload& upload)
{
    if (const int code = ReadSheetForUpload(file, upload.Aliases, upload.Keys))
        return code;
    // The copy outlives the calls in the loop, each of which replaces the result rows.
    OwnedArray rows(CopyArrayAsText(ResultArray()));
    const int count = static_cast<int>(rows->size());
    // A sheet shorter than the batch size goes out in one request. With 120 rows and batches of
    // 50, start takes the values 0, 50 and 100, and the progress callback gets 50, 100 and 120.
    const int batch = std::min(upload.BatchSize, count);
    if (StartCallback)
        StartCallback();
    int result = 0;
    for (int start = 0; start < count;) {
        OwnedArray slice(SliceArrayAsText(rows.get(), start, batch));
        JsonValue request = ImportRequest(upload.Functitle, upload.Testmode ? upload.Testmode : ArrangeMode == 1 ? "8" : "9");
        if (upload.TokenAfterSport)
            AddToken(request);
        request.add("doctype", "报名表");
        request.add("disableautosum", "0");
        request.add("disablecallback", "1");
        request.add("resultdata", ArrayToBase64(slice.get()));
        if (!upload.TokenAfterSport)
            AddToken(request);
        result = CallVrsByMode(request);
        // The first failed batch ends the upload. The batches before it have been accepted by then
        // and are not taken back, so the sheet may be stored in part.
        if (result != 0) {
            DialogService::ShowMessage(ErrorText());
            break;
        }
        start += batch;
        // The rows done so far, never more than the sheet holds.
        if (ProgressCallbackFn)
            ProgressCallbackFn(std::min(start, count));
    }
    if (EndCallback)
        EndCallback();
    return result;
}

int TSQLServerFunc::ImportAthleteInfoSheet(const QString& file)
{
    return UploadSheetInBatches(file, {kAthleteAliases, kAthleteKeys, "add_athleteinfo_data", nullptr, 50, false});
}

int TSQLServerFunc::ImportEntryDeleteSheet(const QString& file)
{
    return UploadSheetInBatches(file, {kEntryDeleteAliases, kEntryDeleteKeys, "entry_delete_data", "0", 20, false});
}

int TSQLServerFunc::ImportSchoolGradeSheet(const QString& file)
{
    return UploadSheetInBatches(file, {kChangeAliases, kSchoolGradeKeys, "athleteinfo_schoolgrade_data", "0", 50, true});
}

int TSQLServerFunc::ImportPositionSheet(const QString& file)
{
    return UploadSheetInBatches(file, {kChangeAliases, kPositionKeys, "athleteinfo_position_data", "0", 50, true});
}
