// Reply rows: Data decoded by RetArray (the server encrypts with OpenSSL),
// malformed Data, the cursor, the field accessor and the readers.
#include "InterfaceTestSupport.h"

#include <algorithm>

using devserver::Reply;
using devserver::Role;

namespace {

const char* kRows = R"([{"orgname":"示范局","n":"1"},{"orgname":"第二","n":"2"}])";

}  // namespace

TEST_F(InterfaceTest, EveryRetArrayFormGivesTheSameRows)
{
    const JsonValue body = json(R"({"a":"1"})");
    // RetArray 1 carries the rows as plain JSON, 9 as Base64 of JSON and 8 encrypted; 8 is tried
    // with several call modes because the rows must not depend on the mode.
    struct Case {
        int retArray;
        int mode;
    } cases[] = {{1, 2}, {8, 2}, {8, 0}, {8, 3}, {9, 2}, {5, 2}};
    for (const Case& c : cases) {
        server().answer(Role::Org, "M", Reply::rows(json(kRows), c.retArray));
        ASSERT_NE(callOrg("M", &body, c.mode), nullptr) << c.retArray << " " << client->LastErrorText().toStdString();
        EXPECT_EQ(client->ReplyRetArray(), c.retArray);
        ASSERT_EQ(client->CursorCount(), 2) << c.retArray;
        // Keys are looked up without regard to case: OrgName finds orgname. The values of n are
        // JSON strings here, so CursorRowInt also has to parse them.
        EXPECT_EQ(client->CursorRowText(0, "OrgName"), "示范局");
        EXPECT_EQ(client->CursorRowInt(1, "n"), 2);
        EXPECT_EQ(*client->CursorRows(), json(kRows));
        EXPECT_EQ(client->DecodedRows(), client->CursorRows());  // decoded once, at the call
    }
}

// Each call's encrypted rows are read from what that call decoded, however
// long the reply before it was.
TEST_F(InterfaceTest, EncryptedRowsOfSuccessiveCalls)
{
    JsonValue longRows = JsonValue::array();
    for (int r = 0; r < 300; ++r) {
        JsonValue row = JsonValue::object();
        row.add("orgname", QStringLiteral("第%1个参赛单位：区青少年业余体校").arg(r));
        row.add("n", JsonValue::number(static_cast<long long>(r)));
        longRows.append(row);
    }
    const JsonValue shortRows = json(kRows);
    const JsonValue body = json("{}");
    // Long and short replies alternate on one client: a leftover of the 300-row reply would show
    // when the two-row reply follows it, and the return to the long one shows that nothing was cut
    // to the shorter size.
    const JsonValue* const calls[] = {&longRows, &shortRows, &longRows, &shortRows};
    for (const JsonValue* rows : calls) {
        server().answer(Role::Org, "M", Reply::rows(*rows, 8));
        ASSERT_NE(callOrg("M", &body), nullptr) << client->LastErrorText().toStdString();
        ASSERT_EQ(client->CursorCount(), static_cast<int>(rows->size()));
        EXPECT_EQ(*client->CursorRows(), *rows);
        EXPECT_EQ(client->FieldByName("orgname")->AsString(), rows->at(0).find("orgname")->valueQText());
    }
}

TEST_F(InterfaceTest, LeadingByteOrderMarkSurvivesEveryRetArray)
{
    // U+FEFF at the start of UTF-8 text is commonly taken for a signature and dropped in decoding.
    // Here it is part of the value and must be kept by each decoding step.
    const QChar bom(0xFEFF);
    const QString name = QString(bom) + QStringLiteral("张三");
    const QString message = QString(bom) + QStringLiteral("提示");
    JsonValue rows = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("name", name);
    row.add("mark", QString(bom));
    rows.append(row);
    struct Case {
        int retArray;
        int mode;
    } cases[] = {{0, 2}, {1, 2}, {8, 2}, {8, 3}, {9, 2}, {5, 2}};
    const JsonValue body = json("{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retArray);
        // RetArray 0 takes the bare object as its single row; the other forms take an array.
        Reply reply = Reply::rows(c.retArray == 0 ? row : rows, c.retArray);
        reply.msg = message.toStdString();
        server().answer(Role::Org, "M", reply);
        ASSERT_NE(callOrg("M", &body, c.mode), nullptr) << client->LastErrorText().toStdString();
        EXPECT_EQ(client->FieldByName("name")->AsString(), name);
        EXPECT_EQ(client->FieldByName("mark")->AsString(), QString(bom));
        EXPECT_EQ(client->CursorRowText(0, "NAME"), name);
        EXPECT_EQ(TInterfaceFunc::JsonRowText(client->CursorRows(), 0, "name"), name);
        EXPECT_EQ(client->ServerMessage(), message);
        EXPECT_EQ(TInterfaceFunc::ReadMsg(client->ReplyObject()), message);
    }

    // The unit's decoding helpers too.
    EXPECT_EQ(TInterfaceFunc::Base64Decode(TInterfaceFunc::Base64Text(name)), name);
    EXPECT_EQ(client->DecryptData(client->EncryptPayload(name)), name);
}

TEST(InterfaceRows, FieldByNameFollowsEachRowsOwnKeys)
{
    // Rows of one shape, then rows whose keys differ in order, case, number or
    // repetition: every read gives what the key lookup gives on that row.
    const JsonValue rows = json(R"([
        {"a":"1","b":"2","C":"3"},
        {"a":"4","b":"5","C":"6"},
        {"b":"7","a":"8","C":"9"},
        {"A":"10","a":"11","c":"12"},
        {"a":"13"},
        {"a":"14","a":"15","b":"16","b":"17","C":"18"},
        {"a":"19","b":"20","C":"21"}
    ])");
    const QString names[] = {"a", "b", "C", "c", "A", "B", "missing", "a"};
    TInterfaceFunc f;
    f.SetImportedRows(rows);
    // A new walk after the first one checks that CursorFirst brings the reads back to the first
    // row and that the order in which names are asked for makes no difference.
    for (int pass = 0; pass < 2; ++pass) {
        int row = 0;
        for (bool more = f.CursorFirst(); more; more = f.CursorNext(), ++row) {
            // The second pass reads the names backwards.
            for (int k = 0; k < 8; ++k) {
                const QString& name = names[pass == 0 ? k : 7 - k];
                SCOPED_TRACE(QStringLiteral("row %1 %2").arg(row).arg(name).toStdString());
                const TSQLFieldFunc* field = f.FieldByName(name);
                ASSERT_NE(field, nullptr);
                // The two reads reach the value in different ways, by cursor and by row index, so
                // they check each other on rows with reordered, recased, missing or repeated keys.
                EXPECT_EQ(field->AsString(), TInterfaceFunc::JsonRowText(&rows, row, name));
                // A missing key still gives a field object; HasValue tells it from a key whose
                // text is empty.
                EXPECT_EQ(field->HasValue(), f.CursorRowValue(row, name) != nullptr);
            }
        }
    }
    f.CursorFirst();
    EXPECT_EQ(f.FieldByName("c")->AsString(), "3");

    // New rows at the same place with other keys: nothing of the old ones holds.
    f.SetImportedRows(json(R"([{"C":"x","b":"y","a":"z"}])"));
    // a was the first key and is now the last. A position kept from the old rows would give x
    // instead of z.
    EXPECT_EQ(f.FieldByName("a")->AsString(), "z");
    EXPECT_EQ(f.FieldByName("b")->AsString(), "y");
    EXPECT_EQ(f.FieldByName("c")->AsString(), "x");
}

TEST(InterfaceRows, ReplyOutlivesABodyOverForeignMemory)
{
    // A body over memory the caller reuses right after the call.
    const std::string reply = R"({"result":[{"Ret":0,"Msg":"OK","RetArray":1,"Data":[{"name":"a name longer than sixteen bytes"}]}]})";
    std::string buffer = reply;
    TInterfaceFunc f;
    // fromRawData makes a QByteArray that points into buffer without copying, so whatever the
    // client needs later it must copy before this call returns.
    ASSERT_NE(f.AcceptReplyBody(QByteArray::fromRawData(buffer.data(), static_cast<qsizetype>(buffer.size())), 0), nullptr);
    // Overwriting comes before freeing: a view still held would then read # signs, which the
    // comparison catches, even where freed memory happens to keep its content.
    std::fill(buffer.begin(), buffer.end(), '#');
    buffer.clear();
    buffer.shrink_to_fit();
    EXPECT_EQ(f.FieldByName("name")->AsString(), "a name longer than sixteen bytes");
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(f.ReplyObject(), "Msg"), "OK");
}

TEST_F(InterfaceTest, RetArrayZeroMakesOneRowOfTexts)
{
    Reply reply;
    reply.retArray = 0;
    // RetArray 0 turns the Data object into one row: the number 1 becomes the text "1", null stays
    // null, and the nested object becomes an empty text.
    reply.data = json(R"({"count":1,"none":null,"nested":{"x":1},"s":"t"})");
    server().answer(Role::Org, "M", reply);
    const JsonValue body = json("{}");
    ASSERT_NE(callOrg("M", &body), nullptr);
    ASSERT_EQ(client->CursorCount(), 1);
    EXPECT_EQ(*client->CursorRows(), json(R"([{"count":"1","none":null,"nested":"","s":"t"}])"));
}

TEST_F(InterfaceTest, NullReadsAsEmptyInEveryRetArrayForm)
{
    const JsonValue row = json(R"({"name":"张三","none":null,"n":"3"})");
    JsonValue rows = JsonValue::array();
    rows.append(row);
    struct Case {
        int retArray;
        int mode;
    } cases[] = {{0, 2}, {1, 2}, {8, 2}, {8, 3}, {9, 2}, {5, 2}};
    const JsonValue body = json("{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "RetArray " << c.retArray << " mode " << c.mode);
        server().answer(Role::Org, "M", Reply::rows(c.retArray == 0 ? row : rows, c.retArray));
        ASSERT_NE(callOrg("M", &body, c.mode), nullptr) << client->LastErrorText().toStdString();
        ASSERT_EQ(client->CursorCount(), 1);
        EXPECT_EQ(client->CursorRowText(0, "none"), "");
        EXPECT_EQ(client->CursorFirstRowText("none"), "");
        EXPECT_EQ(TInterfaceFunc::JsonRowText(client->CursorRows(), 0, "none"), "");
        EXPECT_EQ(TInterfaceFunc::JsonRowPlainText(client->CursorRows(), 0, "none"), "");
        EXPECT_EQ(client->CursorRowInt(0, "none"), 0);
        // The text readers give the same empty text for null and for a missing key. CursorRowValue
        // tells them apart: a null value gives a pointer to it, a missing key gives a null
        // pointer.
        ASSERT_NE(client->CursorRowValue(0, "none"), nullptr);
        EXPECT_TRUE(client->CursorRowValue(0, "none")->isNull());
        EXPECT_EQ(client->CursorRowText(0, "name"), "张三");
        EXPECT_EQ(client->CursorRowInt(0, "n"), 3);
    }
}

TEST_F(InterfaceTest, DataWithoutRows)
{
    struct Case {
        const char* name;
        Reply reply;
    };
    // Each of these replies counts as a successful call: the return is not null and the error code
    // is 0, but there are no rows. That sets them apart from Data that cannot be decoded, which
    // fails with -998 in the next test.
    Reply noRetArray = Reply::rows(JsonValue::array());
    noRetArray.retArray.reset();
    Reply noData;
    noData.data.reset();
    Reply emptyString;
    emptyString.rawData = JsonValue::string("");
    Reply objectForArray = Reply::rows(json(R"({"a":"1"})"), 1);
    Reply encryptedObject = Reply::rows(json(R"({"a":"1"})"), 8);
    Reply zeroWithArray = Reply::rows(json(R"([{"a":"1"}])"), 0);
    const Case cases[] = {
        {"no RetArray, empty array", noRetArray},
        {"no Data", noData},
        {"empty string Data", emptyString},
        {"object where rows belong", objectForArray},
        {"encrypted object", encryptedObject},
        {"RetArray 0 with an array", zeroWithArray},
    };
    const JsonValue body = json("{}");
    for (const Case& c : cases) {
        server().answer(Role::Org, "M", c.reply);
        ASSERT_NE(callOrg("M", &body), nullptr) << c.name;
        EXPECT_EQ(client->LastErrorCode(), 0) << c.name;
        EXPECT_EQ(client->CursorCount(), 0) << c.name;
        EXPECT_TRUE(client->CursorEof()) << c.name;
        // Without rows there is no field object at all, so callers must check the pointer. A
        // cursor that has walked past its last row behaves differently and still gives an object,
        // as CursorWalk shows.
        EXPECT_EQ(client->FieldByName("a"), nullptr) << c.name;
    }
    server().answer(Role::Org, "M", noRetArray);
    ASSERT_NE(callOrg("M", &body), nullptr);
    ASSERT_NE(client->CursorRows(), nullptr);  // an empty array, not none
    EXPECT_TRUE(client->CursorRows()->empty());
    EXPECT_EQ(client->CursorRowsBase64(), "");
}

TEST_F(InterfaceTest, MalformedDataIsInvalidDataWithNoRows)
{
    struct Case {
        const char* name;
        int retArray;
        JsonValue data;
    };
    // The cases stop decoding at different steps: the Base64 layer, the cipher's block length, the
    // decryption, the parsing of the JSON, and the type of Data, which must be a string for both 8
    // and 9.
    const Case cases[] = {
        {"cipher not Base64", 8, JsonValue::string("%%%not base64%%%")},
        {"cipher length not a block multiple", 8, JsonValue::string("QUJDRA==")},
        {"cipher under another key", 8, JsonValue::string("AAAAAAAAAAAAAAAAAAAAAA==")},
        {"cipher not a string", 8, json("[1,2]")},
        {"Base64 broken", 9, JsonValue::string("@@@")},
        {"Base64 of no JSON", 9, JsonValue::string("bm90IGpzb24=")},
        {"Base64 not a string", 9, JsonValue::number(12LL)},
    };
    const JsonValue body = json("{}");
    for (const Case& c : cases) {
        Reply reply;
        reply.retArray = c.retArray;
        reply.rawData = c.data;
        server().answer(Role::Org, "M", reply);
        // The whole call fails, not just its rows: the return is null and the reply object is
        // dropped too, though the server did answer.
        EXPECT_EQ(callOrg("M", &body), nullptr) << c.name;
        EXPECT_EQ(client->LastErrorCode(), -998) << c.name;
        EXPECT_EQ(client->LastErrorText(), QStringLiteral("无效的接口数据！")) << c.name;
        EXPECT_EQ(client->CursorRows(), nullptr) << c.name;
        EXPECT_EQ(client->ReplyObject(), nullptr) << c.name;
    }
}

TEST_F(InterfaceTest, CursorWalk)
{
    server().answer(Role::Org, "M", Reply::rows(json(kRows), 8));
    const JsonValue body = json("{}");
    ASSERT_NE(callOrg("M", &body), nullptr);
    EXPECT_FALSE(client->CursorEof());
    // CursorRowNumber counts from 1, unlike the index readers such as CursorRowText, which count
    // from 0.
    EXPECT_EQ(client->CursorRowNumber(), 1);
    EXPECT_EQ(client->FieldByName("OrgName")->AsString(), "示范局");
    EXPECT_TRUE(client->CursorNext());
    EXPECT_EQ(client->FieldByName("ORGNAME")->AsString(), "第二");
    // Stepping off the last row returns false and leaves the cursor one past the end, at 3 with 2
    // rows. A further step returns false too, and CursorFirst goes back to the first row.
    EXPECT_FALSE(client->CursorNext());
    EXPECT_TRUE(client->CursorEof());
    EXPECT_EQ(client->CursorRowNumber(), 3);
    // Past the end a field object is still given, and it reads as empty text, 0 and false.
    TSQLFieldFunc* past = client->FieldByName("orgname");
    ASSERT_NE(past, nullptr);
    EXPECT_FALSE(past->HasValue());
    EXPECT_EQ(past->AsString(), "");
    EXPECT_EQ(past->AsInteger(), 0);
    EXPECT_FALSE(past->AsBoolean());
    EXPECT_FALSE(client->CursorNext());
    EXPECT_TRUE(client->CursorFirst());
    EXPECT_EQ(client->FieldByName("n")->AsInteger(), 1);
    EXPECT_FALSE(client->FieldByName("missing")->HasValue());
    EXPECT_EQ(client->CursorRowsBase64(), TInterfaceFunc::Base64Text(q(json(kRows).toJson())));

    // Closing discards reply rows, so CursorFirst has nothing to return to; imported rows outlive
    // the same call.
    client->CloseQuery();
    EXPECT_EQ(client->CursorRows(), nullptr);
    EXPECT_TRUE(client->CursorEof());
    EXPECT_FALSE(client->CursorFirst());
}

TEST(InterfaceRows, NewClientHasNoRows)
{
    TInterfaceFunc f;
    EXPECT_EQ(f.DataMode(), TInterfaceFunc::TDataMode::None);
    EXPECT_TRUE(f.CursorEof());
    EXPECT_EQ(f.FieldByName("a"), nullptr);
    EXPECT_FALSE(f.CursorNext());
    // Closing with nothing open is allowed: the rows stay null and both reply codes read -1.
    f.CloseQuery();
    EXPECT_EQ(f.DecodedRows(), nullptr);
    EXPECT_EQ(f.ReplyRet(), -1);
    EXPECT_EQ(f.ReplyRetArray(), -1);
}

TEST(InterfaceRows, ImportedTableRowsAreReadLikeReplyRowsAndSurviveCloseQuery)
{
    TInterfaceFunc f;
    f.SetImportedRows(json(R"([{"name":"甲"},{"name":"乙"}])"));
    EXPECT_EQ(f.DataMode(), TInterfaceFunc::TDataMode::ImportedRows);
    EXPECT_TRUE(f.IsQueryOpen());
    EXPECT_EQ(f.CursorCount(), 2);
    EXPECT_EQ(f.FieldByName("Name")->AsString(), "甲");
    // CloseQuery keeps the imported rows and also the position: the next step goes from 甲 to 乙,
    // not back to the first row.
    f.CloseQuery();
    EXPECT_EQ(f.CursorCount(), 2);
    EXPECT_TRUE(f.CursorNext());
    EXPECT_EQ(f.FieldByName("name")->AsString(), "乙");

    f.SetImportedRows(JsonValue::array());
    EXPECT_TRUE(f.CursorEof());
    EXPECT_EQ(f.FieldByName("name"), nullptr);
}

TEST(InterfaceRows, FieldAccessorConversions)
{
    // AsBoolean is false for empty text, for zeros such as 0 and 00, and for false in any case,
    // with blanks around the text ignored; the other values here are true, null and yes included.
    // AsInteger wants a whole number in int range: 2.5 gives 0, not 2, and 2147483648, one above
    // the int maximum, gives 0, while AsFloat reads both.
    struct Case {
        const char* value;  // JSON text of the value
        bool boolean;
        int integer;
        double number;
    } cases[] = {
        {R"("")", false, 0, 0},
        {R"(" 0 ")", false, 0, 0},
        {R"("false")", false, 0, 0},
        {R"("FaLsE")", false, 0, 0},
        {R"("00")", false, 0, 0},
        {R"(0)", false, 0, 0},
        {R"("yes")", true, 0, 0},
        {R"("2")", true, 2, 2},
        {R"("-1")", true, -1, -1},
        {R"(1.50)", true, 0, 1.5},
        {R"("2.5")", true, 0, 2.5},
        {R"("1,5")", true, 0, 0},
        {R"("2147483648")", true, 0, 2147483648.0},
        {R"("12abc")", true, 0, 0},
        {R"(true)", true, 0, 0},
        {R"(null)", true, 0, 0},
    };
    for (const Case& c : cases) {
        TInterfaceFunc f;
        // The value is pasted in as JSON text, so 1.50 reaches the accessor as a number and "2.5"
        // as a string.
        f.SetImportedRows(json(std::string(R"([{"v":)") + c.value + "}]"));
        TSQLFieldFunc* field = f.FieldByName("v");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->AsBoolean(), c.boolean) << c.value;
        EXPECT_EQ(field->AsInteger(), c.integer) << c.value;
        EXPECT_DOUBLE_EQ(field->AsFloat(), c.number) << c.value;
    }
}

TEST(InterfaceRows, AnsiTextIsCodePage936)
{
    TInterfaceFunc f;
    f.SetImportedRows(json(R"([{"v":"中文"}])"));
    EXPECT_EQ(f.FieldByName("v")->AsAnsiString().toHex(), "d6d0cec4");
}

TEST(InterfaceRows, RowIndexReaders)
{
    const JsonValue rows = json(R"([{"ORGNAME":"大写","esc":"a~!~b ~@~q~@~ it~#~s x~$~y","zero":"0","nul":null,"blank":"  ","num":7,"f":"2.25","obj":{"k":[1]}}])");
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, 0, "OrgName"), "大写");
    // The server's escapes are undone on reading: ~!~ becomes a backslash, ~@~ a double quote, ~#~
    // an apostrophe and ~$~ a slash.
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, 0, "esc"), "a\\b \"q\" it's x/y");
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, 0, "nul"), "");
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, 0, "num"), "7");
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, 0, "obj"), "");
    // An index out of range on either side and a null array read as empty text, the same as a
    // missing key.
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, 1, "num"), "");
    EXPECT_EQ(TInterfaceFunc::JsonRowText(&rows, -1, "num"), "");
    EXPECT_EQ(TInterfaceFunc::JsonRowText(nullptr, 0, "num"), "");
    EXPECT_TRUE(TInterfaceFunc::JsonRowHasText(&rows, 0, "zero"));
    // JsonRowHasText is not the same as a non-empty JsonRowText: null counts as having text
    // although it reads as empty, while two blanks do not count.
    EXPECT_TRUE(TInterfaceFunc::JsonRowHasText(&rows, 0, "nul"));
    EXPECT_FALSE(TInterfaceFunc::JsonRowHasText(&rows, 0, "blank"));
    EXPECT_FALSE(TInterfaceFunc::JsonRowHasText(&rows, 0, "missing"));
    EXPECT_EQ(TInterfaceFunc::JsonRowInt(&rows, 0, "num"), 7);
    // Not cut to 2: a text that is no whole number reads as 0.
    EXPECT_EQ(TInterfaceFunc::JsonRowInt(&rows, 0, "f"), 0);
    EXPECT_DOUBLE_EQ(TInterfaceFunc::JsonRowFloat(&rows, 0, "f"), 2.25);

    TInterfaceFunc f;
    f.SetImportedRows(rows);
    EXPECT_EQ(f.CursorRowText(1, "num"), "");  // index equal to the length
    EXPECT_EQ(f.CursorFirstRowText("orgname"), "大写");
    EXPECT_EQ(f.CursorRowInt(0, "blank"), 0);
    ASSERT_NE(f.CursorRowJson(0, "obj"), nullptr);
    EXPECT_TRUE(f.CursorRowValue(0, "obj")->isObject());
    EXPECT_EQ(f.CursorRowAt(1), nullptr);
    EXPECT_EQ(f.CursorFirstRow(), f.CursorRowAt(0));
}

TEST(InterfaceRows, Base64ColumnDecodesAsItsTextReaderReadsIt)
{
    // "Pz8/" is "???": the server writes its '/' as "~$~".
    const JsonValue rows = json(R"([{"mark":"QUJD","ESC":"Pz8~$~","wide":"QU中JD","num":1234,"nul":null,"obj":{}}])");
    EXPECT_EQ(TInterfaceFunc::JsonRowBase64(&rows, 0, "mark"), "ABC");
    EXPECT_EQ(TInterfaceFunc::JsonRowBase64(&rows, 0, "esc"), "???");
    // The expected value is decoded from what the text reader returns, so the two readers must
    // agree for each kind of value. In wide, the character outside Latin-1 is lost in toLatin1,
    // and fromBase64 by default skips characters outside its alphabet.
    for (const char* key : {"mark", "ESC", "esc", "wide", "num", "nul", "obj", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TInterfaceFunc::JsonRowBase64(&rows, 0, key),
                  QByteArray::fromBase64(TInterfaceFunc::JsonRowText(&rows, 0, key).toLatin1()));
        EXPECT_EQ(TInterfaceFunc::JsonRowBase64(&rows, 0, key, true),
                  QByteArray::fromBase64(TInterfaceFunc::JsonRowPlainText(&rows, 0, key).toLatin1()));
    }
    EXPECT_EQ(TInterfaceFunc::JsonRowBase64(&rows, 1, "mark"), QByteArray());
}

TEST(InterfaceRows, ReplyObjectReaders)
{
    const JsonValue reply = json(R"({"ret":"-4","MSG":"文本","RetArray":"x","Extra":null,"num":1.0})");
    const JsonValue null;
    QString message;
    // No reply and a JSON null both give -1, while an object without Ret gives -2. Ret may also be
    // a string, as in "-4".
    EXPECT_EQ(TInterfaceFunc::ReadRet(nullptr), -1);
    EXPECT_EQ(TInterfaceFunc::ReadRet(&null), -1);
    EXPECT_EQ(TInterfaceFunc::ReadRet(&reply), -4);
    const JsonValue noRet = json(R"({"Msg":"m"})");
    EXPECT_EQ(TInterfaceFunc::ReadRet(&noRet), -2);
    EXPECT_EQ(TInterfaceFunc::ReadMsg(nullptr), "");
    EXPECT_EQ(TInterfaceFunc::ReadMsg(&null), "未返回数据！");
    EXPECT_EQ(TInterfaceFunc::ReadMsg(&reply), "文本");
    EXPECT_EQ(TInterfaceFunc::ReadRetAndMsg(&reply, message), -4);
    EXPECT_EQ(message, "文本");
    // Here a missing Ret gives -1, not the -2 of ReadRet, and the message comes back empty
    // although the object has a Msg. The text from the call before is overwritten.
    EXPECT_EQ(TInterfaceFunc::ReadRetAndMsg(&noRet, message), -1);
    EXPECT_EQ(message, "");
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(&reply, "extra"), "");
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(&reply, "NUM"), "1.0");
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(&reply, ""), "");
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(nullptr, "num"), "");
}

TEST_F(InterfaceTest, ReplyValueTextAndExtraKeys)
{
    Reply reply;
    reply.extraKeys.push_back({"token", JsonValue::string("abc")});
    reply.extraKeys.push_back({"Count", JsonValue::numberText("12")});
    server().answer(Role::Org, "M", reply);
    const JsonValue body = json("{}");
    ASSERT_NE(callOrg("M", &body), nullptr);
    EXPECT_EQ(client->ReplyValueText("token"), "abc");
    EXPECT_EQ(client->ReplyValueText("Count"), "12");
    EXPECT_EQ(client->ReplyValueText("count"), "");  // unchanged key only
    EXPECT_EQ(client->ReplyRet(), 0);
}

TEST(InterfaceText, SplitToList)
{
    // An empty piece becomes one blank, so a separator at either end adds a blank entry, and ";"
    // alone gives two. The empty text gives no pieces at all.
    struct Case {
        const char* text;
        QStringList pieces;
    } cases[] = {
        {"a;b", {"a", "b"}},
        {"a;;b", {"a", " ", "b"}},
        {"a;", {"a", " "}},
        {";a", {" ", "a"}},
        {"", {}},
        {"abc", {"abc"}},
        {";", {" ", " "}},
    };
    for (const Case& c : cases) {
        // The old entry must be gone afterwards: the list is replaced, not added to.
        QStringList list{"stale"};
        TInterfaceFunc::SplitToList(c.text, ";", list);
        EXPECT_EQ(list, c.pieces) << c.text;
    }
    // The replacement contains the search text and is not searched again: each X becomes XY once.
    // The search heeds case, so B leaves abc as it is.
    EXPECT_EQ(TInterfaceFunc::ReplaceAll("aXbXX", "X", "XY"), "aXYbXYXY");
    EXPECT_EQ(TInterfaceFunc::ReplaceAll("abc", "B", "x"), "abc");
}
