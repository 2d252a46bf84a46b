// The result publishing page: the bulk import of pasted results. The user
// ticks the column boxes in the order of the pasted columns, picks the kind
// of data and sends the lines, one request a line (a heat in one request).
#include "UForm_Result_IRS.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "UForm_Result_IRS_PastedLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace {

// The boxes each type enables, in the order of ColumnBoxes(); the six
// skip columns are always enabled.
constexpr std::array<const char*, 21> kEnabledByType = {
    "1111110111",  // 队伍或单位
    "1111110001",  // 名次
    "1111110011",  // 比赛成绩
    "1111110011",  // 破纪录类别
    "1111110111",  // 参赛运动员
    "0001111110",  // 性别
    "0001111110",  // 年龄组
    "0001111110",  // 参赛小项
    "0001111010",  // 比赛日期
    "0001111010",  // 比赛时间
    "0000111010",  // 赛程赛次
    "0000111010",  // 比赛场次
    "0110110000",  // 组次
    "0110110001",  // 道次或出场序
    "0000000100",  // 身份证号
    "0000000100",  // 注册号
    "0000000100",  // 出生日期
    "0000000010",  // 原纪录
    "0100000001",  // 明细标题
    "0100000001",  // 成绩明细
    "0000000001",  // 名次更新
};

// Pasted sheets give the short form of the gender while the requests carry the long one: "男" goes
// out as "男子", and both "男女" and "混" as "混合". Text that is already long, unknown or empty passes
// through unchanged.
QString genderText(const QString& gender)
{
    if (gender == QStringLiteral("男"))
        return QStringLiteral("男子");
    if (gender == QStringLiteral("女"))
        return QStringLiteral("女子");
    if (gender == QStringLiteral("男女") || gender == QStringLiteral("混"))
        return QStringLiteral("混合");
    return gender;
}

// Narrow UTF-8 literals: every use has to go through QString::fromUtf8, or the Chinese text turns
// into garbage.
const char* const kFailed = "\r添加成绩数据失败！\r";
const char* const kStopQuestion = "\r\r 是否终止添加后续记录？";

}  // namespace

// The position in this list is the row number in kEnabledByType. A new column box must be inserted
// at the same place in both lists, before the six skip boxes, or every later box takes the
// enabling rule of its neighbour.
std::vector<QCheckBox*> TFrmResult_IRS::ColumnBoxes() const
{
    return {chkRankDelegation, chkRankPlace,  chkRankResult, chkRecorderType, chkRankAthlete, chkRankGender,
            chkRankGroup,      chkRankEvent,  chkRankDate,   chkRankTime,     chkRankRound,   chkRankMatch,
            chkRankHeatNo,     chkRankLaneNo, chkIDCard,     chkEnrollID,     chkBirthday,    chkResultOld,
            chkTitles,         chkDetails,    chkPlaces,     chkNoImport1,    chkNoImport2,   chkNoImport3,
            chkNoImport4,      chkNoImport5,  chkNoImport6};
}

// Switches the page from the result list to the import panel. The switch goes one way here: once
// ImportMode is set, further clicks do nothing.
void TFrmResult_IRS::btnChangeFuncClick()
{
    if (ImportMode)
        return;
    plListResults->hide();
    plRankImport->show();
    ImportMode = true;
}

// Writes the ticked captions, in their order, into the first line of the edit as "【...】". That
// bracket is what makes the line reader skip the line as a title, so the brackets here and the
// test in ReadLine must stay the same character.
void TFrmResult_IRS::setTitleLine()
{
    const QString title = QStringLiteral("【") + ImportColumns.join(QLatin1Char(' ')) + QStringLiteral("】");
    QStringList lines = edtResults->toPlainText().split(QLatin1Char('\n'));
    // An empty edit gets the title and a second line holding one blank, so that there is a line
    // under the title to paste into. The blank line itself is skipped on import.
    if (edtResults->toPlainText().isEmpty()) {
        edtResults->setPlainText(title + QStringLiteral("\n "));
        return;
    }
    // The first line belongs to the title: whatever it holds is replaced, and the lines below stay
    // as they were.
    lines[0] = title;
    edtResults->setPlainText(lines.join(QLatin1Char('\n')));
}

// Keeps ImportColumns in the order of the ticks, which is the order in which the cells of a pasted
// line are read. With "名次" and "比赛成绩" ticked in that order, the first cell is the place and the
// second the result.
void TFrmResult_IRS::chkRankDelegationClick(QCheckBox* box)
{
    // The flag is up only while setTitleLine rewrites the edit, so code that runs on the change
    // can tell this rewrite from the user's own typing.
    RankCheckClicked = true;
    const QString caption = box->text();
    // The caption is taken out before it may be appended, so a box ticked again moves to the end
    // of the order and does not appear twice.
    ImportColumns.removeAll(caption);
    if (box->isChecked())
        ImportColumns << caption;
    setTitleLine();
    RankCheckClicked = false;
}

// Each type is a character position in the rows of kEnabledByType. Type 6 reads '0' in the first
// row "1111110111", so the unit box is disabled for it. Ticks and ImportColumns are left as they
// are.
void TFrmResult_IRS::cmbImportTypeChange()
{
    const int type = cmbImportType->currentIndex();
    const std::vector<QCheckBox*> boxes = ColumnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Boxes past the table are the skip columns and stay enabled. The range test comes before
        // the lookup because the index is -1 when no type is chosen; all the table's boxes are
        // then disabled.
        const bool enabled = i >= kEnabledByType.size() || (type >= 0 && type <= 9 && kEnabledByType[i][type] == '1');
        boxes[i]->setEnabled(enabled);
    }
}

// Starts the column choice afresh. The list is emptied here directly, and the title line becomes
// "【】", which the reader still skips as a title.
void TFrmResult_IRS::Panel7DblClick()
{
    for (QCheckBox* box : ColumnBoxes())
        box->setChecked(false);
    ImportColumns.clear();
    setTitleLine();
}

// Checks the choices, asks for confirmation, then walks through the pasted lines. Nine of the ten
// types post one request for each line; type 1 only collects lanes in the loop and posts the whole
// heat after it. Ending early returns at once, and nothing here takes back the lines already
// posted.
void TFrmResult_IRS::btnAddRankClick()
{
    const QStringList lines = edtResults->toPlainText().split(QLatin1Char('\n'));
    // Splitting gives at least one line even for an empty edit, so a single line means there is at
    // most a title and nothing to import.
    if (lines.size() <= 1 || !DM)
        return;
    const int type = cmbImportType->currentIndex();
    // Columns are known by their captions alone, here and in the reader, so the text of a box is
    // its key and must be the same in both places.
    const auto has = [this](QCheckBox* box) { return ImportColumns.contains(box->text()); };
    // The type indexes the procedures array and the tests below without further checks, so
    // everything outside 0 to 9 has to stop here.
    if (type < 0 || type > 9) {
        DialogService::ShowMessage(QStringLiteral("请选择成绩类别"));
        return;
    }
    // Types 0 and 2 put CurScheduleNo into every line's request and type 1 into the heat request;
    // -1 means that no schedule item is selected.
    if (type <= 2 && CurScheduleNo == -1) {
        DialogService::ShowMessage(QStringLiteral("请选择合适的日程项"));
        return;
    }
    if (cmbGameSport->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择比赛项目!"));
        return;
    }
    // The schedule type disables the unit column and does not send it.
    if (type != 6 && !has(chkRankDelegation)) {
        DialogService::ShowMessage(QStringLiteral("导入的资料项必须包含有队伍或单位！"));
        return;
    }
    // The reader refuses lines of fewer than three cells, so a choice of fewer than three columns
    // could not describe a line it accepts.
    if (ImportColumns.size() < 3) {
        DialogService::ShowMessage(QStringLiteral("选择的资料项太少！"));
        return;
    }
    if (type == 8 && !has(chkRecorderType)) {
        DialogService::ShowMessage(QStringLiteral("导入的资料项必须包含有破纪录类别！"));
        return;
    }
    // The import starts only on an explicit Yes; every other answer leaves the data untouched.
    if (TDM::ConfirmDialog(QStringLiteral("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！"))
        != DialogService::Yes)
        return;

    DM->RefreshFunctionPass();
    // One reader serves the whole run. Its columns are fixed here, before the first line, and each
    // ReadLine replaces the values of the line before.
    TPastedResultLine reader;
    reader.SetColumns(ImportColumns);
    // Both arrays are indexed by the lane number itself, and readSlot lets only 0 to 99 through.
    // The size, that range and the loop that builds the heat request belong together.
    std::array<QString, 100> lanes, details;
    // -1 stands for "no heat seen yet"; the first accepted line sets the heat of the batch.
    int batchHeat = -1;
    QString batchTitles;
    bool titlesSet = false;
    int sent = 0;
    // The values of the last line collected, for the heat request.
    QString lastGroup, lastGender, lastEvent, lastRound, lastPhase;

    // Indexed by type, so the order must follow the entries of cmbImportType. Types that share a
    // procedure, such as 0 and 3 or 2 and 5, also share a case below and differ in the schedule
    // number.
    const char* procedures[] = {"APP_Add_VRS_RankList",   "APP_Add_VRS_ResultList_Heat", "APP_Add_VRS_StartList",
                                "APP_Add_VRS_RankList",   "APP_Add_VRS_ResultList",      "APP_Add_VRS_StartList",
                                "APP_Add_VRS_Schedule",   "APP_Add_VRS_AthleteInfo",     "APP_Add_VRS_RecordList",
                                "APP_Add_VRS_ResultList_Order"};
    const QString failText = type == 7   ? QStringLiteral("\r添加运动员信息失败！\r")
                             : type == 8 ? QStringLiteral("\r添加破纪录明细数据失败！\r")
                                         : QString::fromUtf8(kFailed);

    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines.at(index);
        // Title lines, blank lines and lines with fewer than three cells are passed over without a
        // message and are not counted as sent.
        if (!reader.ReadLine(line))
            continue;
        // Looks a value up by the caption of its box. A column that was not ticked gives an empty
        // text, so the bodies below can name every field without asking which columns were pasted.
        const auto v = [&reader](QCheckBox* box) { return reader.Value(box->text()); };
        const QString group = v(chkRankGroup), gender = genderText(v(chkRankGender)), event = v(chkRankEvent);
        // Several athletes in one cell are separated by semicolons; the full-width form is turned
        // into the plain one, so "张三；李四" goes out as "张三;李四".
        const QString athletes = QString(v(chkRankAthlete)).replace(QStringLiteral("；"), QStringLiteral(";"));
        const QString record = v(chkRecorderType);
        DM->RefreshFunctionPass();
        // A reference, not a copy, so the function pass is read from the current login at the time
        // the body is completed.
        const LoginRecord& login = DM->Login;

        // A failure: true ends the import.
        const auto stopAfter = [&](const QString& text) {
            // Shows the pasted line with the error, so that the user can find it. Only Yes stops
            // the run; with any other answer the caller drops this line and goes on.
            return TDM::ConfirmDialog(line + text + QString::fromUtf8(kStopQuestion)) == DialogService::Yes;
        };
        // For errors that concern the whole batch: the message offers no choice, and the caller
        // returns after it.
        const auto endWith = [&](const char* text) { DialogService::ShowMessage(line + QString::fromUtf8(text)); };
        // Types 1 and 9: a slot number from 0 to 99 and the batch's detail titles.
        enum class Slot { Ok, Next, End };
        // Shared by the lane of type 1 and the starting order of type 9, which come from the same
        // column and differ only in their messages. A text that is no number may cost just this
        // line (Next); a number out of range or differing titles end the import (End).
        const auto readSlot = [&](int& slot, const char* notNumber, const char* outOfRange, const char* otherTitles) {
            if (!WholeNumber(v(chkRankLaneNo), slot))
                return stopAfter(QString::fromUtf8(notNumber)) ? Slot::End : Slot::Next;
            if (slot < 0 || slot > 99) {
                endWith(outOfRange);
                return Slot::End;
            }
            const QString titles = v(chkTitles);
            // A line without titles fits any batch. If the first titles are "A B", a later empty
            // cell is accepted and a later "A C" ends the import. For type 9 the lines before it
            // are already posted by then, for type 1 nothing has been sent.
            if (titlesSet && !titles.isEmpty() && titles != batchTitles) {
                endWith(otherTitles);
                return Slot::End;
            }
            // The first titles that are not empty become the titles of the batch, whichever line
            // they stand in.
            if (!titlesSet && !titles.isEmpty()) {
                batchTitles = titles;
                titlesSet = true;
            }
            return Slot::Ok;
        };

        JsonValue body = JsonValue::object();
        const auto put = [&body](const char* key, const QString& value) { body.add(key, value); };
        // The three keys that the bodies of most types begin with. Type 9 writes its own, because
        // it also carries the staff number.
        const auto head = [&] {
            put("orgid", ItemOrgID);
            put("gameid", ItemGameID);
            put("sportid", ItemSportID);
        };
        // Nothing is posted for type 1 inside the loop. Its lines only fill the arrays and the
        // last values, which the heat request after the loop reads.
        if (type == 1) {
            int heat = 0, lane = 0;
            if (!WholeNumber(v(chkRankHeatNo), heat)) {
                if (stopAfter(QStringLiteral("\r添加成绩数据失败！\r组次信息必须为数字类别！")))
                    return;
                continue;
            }
            // With a first heat of 3, another line of heat 3 is collected and one of heat 4 ends
            // the import before anything is sent, because one request can carry only one heat.
            if (batchHeat == -1)
                batchHeat = heat;
            else if (batchHeat > 0 && heat > 0 && heat != batchHeat) {
                endWith("\r添加成绩数据失败！\r\r该操作类别只接受同一组次的成绩！");
                return;
            }
            const Slot slot = readSlot(lane, "\r添加成绩数据失败！\r道次信息必须为数字类别！",
                                       "\r添加成绩数据失败！\r\r道次信息不符合规范要求！",
                                       "\r添加成绩数据失败！\r\r各道次明细标题必须一致！");
            if (slot == Slot::End)
                return;
            if (slot == Slot::Next)
                continue;
            // Five fields in a fixed order: place, unit, athletes, result, record type. For
            // example "1|北京|张三|10.52|". The bars stay even when fields are empty, so a filled lane
            // is never an empty text. A lane number that comes twice keeps the later line.
            lanes[lane] = v(chkRankPlace) + QLatin1Char('|') + v(chkRankDelegation) + QLatin1Char('|') + athletes
                          + QLatin1Char('|') + v(chkRankResult) + QLatin1Char('|') + record;
            // readSlot has already run for this line, so the line that brings the first titles has
            // its own details kept too.
            if (titlesSet && !v(chkDetails).isEmpty())
                details[lane] = v(chkDetails);
            // The heat request has one set of these fields for all lanes, and the last collected
            // line decides them.
            lastGroup = group;
            lastGender = gender;
            lastEvent = event;
            lastRound = v(chkRankRound);
            lastPhase = v(chkRankMatch);
        } else {
            switch (type) {
            case 0:
            case 3:
                head();
                put("groupname", group);
                put("gender", gender);
                // Type 3 results are imported without a schedule item, so the schedule number goes
                // only with type 0.
                if (type == 0)
                    put("scheduleid", QString::number(CurScheduleNo));
                put("eventname", event);
                put("delegationname", v(chkRankDelegation));
                put("gamedate", v(chkRankDate));
                put("resulttime", v(chkRankTime));
                put("result", v(chkRankResult));
                put("place", v(chkRankPlace));
                // The flag is derived from the text beside it: a filled record type gives "1", an
                // empty cell "0".
                put("recordstatus", record.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
                put("recordtype", record);
                put("venue", QString());
                put("athletenames", athletes);
                put("athleteids", QString());
                break;
            case 4:
                head();
                put("groupname", group);
                put("gender", gender);
                put("eventname", event);
                put("round", v(chkRankRound));
                put("phase", v(chkRankMatch));
                put("delegationname", v(chkRankDelegation));
                put("heatno", v(chkRankHeatNo));
                put("laneno", v(chkRankLaneNo));
                for (const char* k : {"lotno", "lotcode", "lotno_against", "lotcode_against"})
                    put(k, QString());
                put("result", v(chkRankResult));
                put("place", v(chkRankPlace));
                put("place_group", QStringLiteral("0"));
                put("recordStatus", record.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
                put("recordtype", record);
                put("result1", QString());
                put("result2", QString());
                put("winflag", QStringLiteral("0"));
                put("place_against", QStringLiteral("0"));
                put("gamedate", v(chkRankDate));
                put("starttime", v(chkRankTime));
                for (const char* k : {"venue", "matchcode", "detailsinfo", "delegationname_against"})
                    put(k, QString());
                put("athletenames", athletes);
                put("athletenames_against", QString());
                put("athleteids", QString());
                break;
            case 2:
            case 5:
                head();
                put("groupname", group);
                put("gender", gender);
                if (type == 2)
                    put("scheduleid", QString::number(CurScheduleNo));
                put("eventname", event);
                put("delegationname", v(chkRankDelegation));
                put("deleteflag", QStringLiteral("1"));
                put("round", v(chkRankRound));
                put("phase", v(chkRankMatch));
                put("heatno", v(chkRankHeatNo));
                put("laneno", v(chkRankLaneNo));
                for (const char* k : {"lotno", "lotcode", "lotno_against", "lotcode_against"})
                    put(k, QString());
                put("gamedate", v(chkRankDate));
                put("starttime", v(chkRankTime));
                for (const char* k : {"venue", "matchcode", "delegationname_against"})
                    put(k, QString());
                put("athletenames", athletes);
                put("athletenames_against", QString());
                put("athleteids", QString());
                break;
            case 6:
                head();
                put("groupname", group);
                put("gender", gender);
                put("eventname", event);
                put("gamedate", v(chkRankDate));
                put("starttime", v(chkRankTime));
                put("round", v(chkRankRound));
                put("phase", v(chkRankMatch));
                put("venue", QString());
                put("isfinal", QStringLiteral("0"));
                break;
            case 7:
                head();
                put("groupname", group);
                put("gender", gender);
                put("delegationname", v(chkRankDelegation));
                put("athleteid", QString());
                // For this type the athlete column holds the name of the single person being
                // entered.
                put("name", athletes);
                put("birthyear", v(chkBirthday));
                for (const char* k : {"height", "weight", "schollgrade", "shirtno", "bibid"})
                    put(k, QString());
                put("idcardno", v(chkIDCard));
                put("regid", v(chkEnrollID));
                put("eventname", event);
                break;
            case 8:
                head();
                put("groupname", group);
                put("gender", gender);
                put("eventname", event);
                put("delegationname", v(chkRankDelegation));
                put("round", v(chkRankRound));
                put("phase", v(chkRankMatch));
                put("result", v(chkRankResult));
                put("resultold", v(chkResultOld));
                put("recordbreak", record);
                put("gamedate", v(chkRankDate));
                put("resulttime", v(chkRankTime));
                put("athletenames", athletes);
                break;
            case 9: {
                int order = 0;
                const Slot slot = readSlot(order, "\r添加成绩数据失败！\r出场序号信息必须为数字类别！",
                                           "\r添加成绩数据失败！\r\r出场序号信息不符合规范要求！",
                                           "\r添加成绩数据失败！\r\r各序号明细标题必须一致！");
                // A return inside the switch leaves the whole import, and the continue below goes
                // to the next pasted line, not to the code after the switch.
                if (slot == Slot::End)
                    return;
                if (slot == Slot::Next)
                    continue;
                put("orgid", ItemOrgID);
                put("staffid", login.staffid);
                put("gameid", ItemGameID);
                put("sportid", ItemSportID);
                put("groupname", group);
                put("gender", gender);
                put("eventname", event);
                put("round", v(chkRankRound));
                put("phase", v(chkRankMatch));
                put("scheduleid", QString::number(CurScheduleNo));
                // Type 9 has no heat column enabled, so the heat is fixed and the lines are told
                // apart by orderno.
                put("heatno", QStringLiteral("1"));
                put("orderno", QString::number(order));
                put("delegationname", v(chkRankDelegation));
                put("athletenames", athletes);
                put("result", v(chkRankResult));
                put("place", v(chkRankPlace));
                put("recordbreak", record);
                put("titles", v(chkTitles));
                put("details", v(chkDetails));
                put("gamedate", v(chkRankDate));
                put("resulttime", v(chkRankTime));
                put("venue", QString());
                // The one key that is left out when its cell is empty; the other fields are sent
                // as empty texts.
                if (!v(chkPlaces).isEmpty())
                    put("allplaces", v(chkPlaces));
                break;
            }
            default:
                break;
            }
            // Added after the switch, so every type that posts in the loop gets it from one place.
            put("functionpass", login.functionpass);
            // Type 9 passes no tail, like the heat request; both of them carry staffid in the body
            // instead.
            const QString tail = type == 9 ? QString() : AppTail(ItemOrgID);
            // Counted before the post, so a request that fails still counts as data that was there
            // to send.
            ++sent;
            if (!DM->PostOrgApp(QString::fromLatin1(procedures[type]), tail, &body)) {
                if (stopAfter(failText + DM->CallErrorText()))
                    return;
                // After a failed post the user chose to go on: the progress text is not updated
                // for this line.
                continue;
            }
        }
        lbTarget1_Title->setText(QStringLiteral("已导入第") + QString::number(index) + QStringLiteral("行数据！"));
        // Lets the progress text repaint during the long loop. User input is held back, so a click
        // cannot start a second import or change the columns while this one is running.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // All lanes of the heat go out in a single request, so they succeed or fail with one answer
    // and one message.
    if (type == 1) {
        const LoginRecord& login = DM->Login;
        JsonValue body = JsonValue::object();
        body.add("orgid", ItemOrgID);
        body.add("staffid", login.staffid);
        body.add("gameid", ItemGameID);
        body.add("sportid", ItemSportID);
        body.add("groupname", lastGroup);
        body.add("gender", lastGender);
        body.add("eventname", lastEvent);
        body.add("round", lastRound);
        body.add("phase", lastPhase);
        body.add("scheduleid", QString::number(CurScheduleNo));
        body.add("heatno", QString::number(batchHeat));
        body.add("titles", batchTitles);
        // The slot number is part of the key: lane 4 is sent as "lane4" and "details4". Unused
        // slots are left out, while a used lane without details sends an empty text.
        for (int n = 0; n < 100; ++n) {
            if (lanes[n].isEmpty())
                continue;
            body.add(QStringLiteral("lane%1").arg(n), JsonValue::string(lanes[n]));
            body.add(QStringLiteral("details%1").arg(n), JsonValue::string(details[n]));
        }
        body.add("gamedate", QString());
        body.add("resulttime", QString());
        body.add("venue", QString());
        body.add("functionpass", login.functionpass);
        ++sent;
        if (!DM->PostOrgApp(QStringLiteral("APP_Add_VRS_ResultList_Heat"), QString(), &body)) {
            DialogService::ShowMessage(QStringLiteral("添加成绩数据失败！\r") + DM->CallErrorText());
            return;
        }
    }
    // For the types posted line by line, this means that the reader or the slot check turned down
    // every line.
    if (sent == 0) {
        DialogService::ShowMessage(QStringLiteral("没有要提交的数据！"));
        return;
    }
    // Reached only when the run was not ended early: the lists are then loaded again so that the
    // page shows the imported data.
    if (type == 3)
        cmbEntryGameClosePopup();
    else
        DM->FillProcessingDocs(ListSchdules, ItemOrgID, ItemGameID, ItemSportID, ItemScheduleID, 3);
    // The wording differs on purpose: a heat is reported as already published, while for the other
    // types the user is told to check the results and publish them.
    DialogService::ShowMessage(type == 1 ? QStringLiteral("导入完成！\r\r成绩已自动发布！")
                                         : QStringLiteral("导入完成！\r\r请自行确认所导入的成绩，完成成绩发布！"));
}
