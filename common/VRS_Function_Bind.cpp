// Binding an organisation, game and sport from the platform's tables.
#include "VRS_Function.h"

#include <QDate>

namespace {

QString quoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// A whole number greater than 0, as canonical decimal text; empty otherwise.
QString positiveNumber(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value <= 0 || text.trimmed() != text)
        return {};
    return QString::number(value);
}

bool hasRow(const JsonValue* rows)
{
    return rows && rows->isArray() && !rows->empty();
}

// A date of the form yyyy-mm-dd at the start of the text (a time of day may
// follow); an invalid date otherwise.
QDate leadingDate(const QString& text)
{
    const QString head = text.trimmed().left(10);
    QDate date = QDate::fromString(head, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = QDate::fromString(text.trimmed().section(QLatin1Char(' '), 0, 0), QStringLiteral("yyyy-M-d"));
    if (!date.isValid())
        date = QDate::fromString(text.trimmed().section(QLatin1Char(' '), 0, 0), QStringLiteral("yyyy/M/d"));
    return date;
}

}  // namespace

void TSQLServerFunc::BeginBinding()
{
    CloseQueue(Queues[HeatQueue]);
    CloseQueue(Queues[LaneChangeQueue]);
    // Rows kept for a retry belong to the sport bound before.
    DiscardKeptRows();
}

void TSQLServerFunc::ClearBoundGame()
{
    ServerHost.clear();
    ServerPort.clear();
    OrgId.clear();
    GameId.clear();
    SportId.clear();
    SportEnroll.clear();
    OrgName.clear();
    GameName.clear();
    SportName.clear();
}

QString TSQLServerFunc::GameCondition(const QString& game) const
{
    const QString number = positiveNumber(game);
    if (!number.isEmpty())
        return QStringLiteral("(GameName=") + quoted(game) + QStringLiteral(" or GameID=") + number + QLatin1Char(')');
    return QStringLiteral("GameName=") + quoted(game);
}

// A numeric game text names the game with that id before one whose name
// happens to be the same text.
const JsonValue* TSQLServerFunc::PreferredGameRow(const JsonValue* rows, const QString& game)
{
    const QString number = positiveNumber(game);
    if (!number.isEmpty())
        for (std::size_t i = 0; i < rows->size(); ++i)
            if (TInterfaceFunc::JsonRowText(rows, static_cast<int>(i), QStringLiteral("GameID")) == number)
                return &rows->at(i);
    return &rows->at(0);
}

// Compared as dates: a token is valid through its whole end date. A server
// that gives no date of its own is compared with this computer's date, and
// an end date that is no date counts as expired.
bool TSQLServerFunc::TokenExpired(const QString& tokenEndDate, const QString& currentDate)
{
    if (tokenEndDate.trimmed().isEmpty())
        return false;
    const QDate end = leadingDate(tokenEndDate);
    if (!end.isValid())
        return true;
    QDate today = leadingDate(currentDate);
    if (!today.isValid())
        today = QDate::currentDate();
    return end < today;
}

void TSQLServerFunc::BindByName(const QString& orgId, const QString& game, const QString& sport,
                                const QString& sportToken, bool checkToken)
{
    BeginBinding();
    ArrangeUrl.clear();
    SportId.clear();
    SportEnroll.clear();
    SportToken.clear();

    const QString orgColumns = checkToken
        ? QStringLiteral("OrgID;OrgName;OrgType;APP_Server_Address;APP_Server_Port;Info_Web_Address;CurDate")
        : QStringLiteral("OrgID;OrgName;OrgType;APP_Server_Address;APP_Server_Port;Info_Web_Address");
    QString orgSql = QStringLiteral("select OrgID,OrgName,OrgType,APP_Server_Address,APP_Server_Port,Info_Web_Address");
    if (checkToken)
        orgSql += QStringLiteral(",convert(varchar(20),getdate(),23) as CurDate");
    orgSql += QStringLiteral(" from Info_Org where OrgID=") + quoted(orgId);
    const JsonValue* orgRows = QueryCentralServer(orgColumns, orgSql);
    if (!hasRow(orgRows)) {
        ClearBoundGame();
        Refuse(VrsCode::NotSet, QStringLiteral("机构代码错误！"));
        OrgBound = GameBound = ServerKnown = false;
        Rest->SetServer(ServerHost, ServerPort);
        return;
    }
    ServerHost = ArrayTextAt(orgRows, 0, QStringLiteral("APP_Server_Address"));
    ServerPort = ArrayTextAt(orgRows, 0, QStringLiteral("APP_Server_Port"));
    ServerKnown = true;
    const QString currentDate = ArrayTextAt(orgRows, 0, QStringLiteral("CurDate"));
    const int orgType = ArrayIntAt(orgRows, 0, QStringLiteral("OrgType"));
    const QString webAddress = ArrayTextAt(orgRows, 0, QStringLiteral("Info_Web_Address"));
    const QString orgName = ArrayTextAt(orgRows, 0, QStringLiteral("OrgName"));

    Rest->SetOrgAndServer(orgId, ServerHost, ServerPort);
    Rest->SetSessionUser(QString(), UserId, StaffKey, FunctionPass);
    OrgId = orgId;
    OrgName = orgName;
    OrgBound = true;

    const QString gameColumns = checkToken ? QStringLiteral("OrgID;GameID;GameName;GameToken;ResultStatus;EndDate")
                                           : QStringLiteral("OrgID;GameID;GameName;ResultStatus;EndDate");
    // LanguageType goes last: it is not in the column list, and the server
    // names the columns by their places in that list.
    QString gameSql = checkToken
        ? QStringLiteral("select OrgID,GameID,GameName,GameToken,ResultStatus,EndDate,LanguageType from Info_Games where ")
        : QStringLiteral("select OrgID,GameID,GameName,ResultStatus,EndDate,LanguageType from Info_Games where ");
    if (orgType == 9)
        gameSql += QStringLiteral("ParentOrgID=") + quoted(orgId) + QStringLiteral(" and OrgType=8");
    else
        gameSql += QStringLiteral("OrgID=") + quoted(orgId);
    gameSql += QStringLiteral(" and ") + GameCondition(game);
    const JsonValue* gameRows = QueryOrgServer(gameColumns, gameSql);
    if (!hasRow(gameRows)) {
        ClearBoundGame();
        GameLanguage = 0;
        Refuse(VrsCode::NotSet, QStringLiteral("赛事名称未设置！"));
        OrgBound = GameBound = false;
        return;
    }
    const JsonValue* gameRow = PreferredGameRow(gameRows, game);
    GameId = TInterfaceFunc::JsonObjectText(gameRow, QStringLiteral("GameID"));
    GameName = TInterfaceFunc::JsonObjectText(gameRow, QStringLiteral("GameName"));
    SportName.clear();
    OrgId = TInterfaceFunc::JsonObjectText(gameRow, QStringLiteral("OrgID"));
    GameLanguage = TInterfaceFunc::JsonObjectText(gameRow, QStringLiteral("LanguageType")).toInt();
    ArrangeUrl = webAddress + QStringLiteral("/mainArrange?orgid=") + OrgId + QStringLiteral("&gameid=") + GameId;

    if (sport.trimmed().isEmpty()) {
        GameBound = true;
        return;
    }

    // The sport lives under the organisation that holds the game: for an
    // organisation of type 9 that is the member organisation bound above.
    const QString sportColumns = checkToken
        ? QStringLiteral("OrgID;GameID;SportID;SportName;SportEnroll;SportToken;TokenEndDate")
        : QStringLiteral("OrgID;GameID;SportID;SportName;SportEnroll");
    QString sportSql = checkToken
        ? QStringLiteral("select OrgID,GameID,SportID,SportName,SportEnroll,SportToken,TokenEndDate from Info_Game_Sports")
        : QStringLiteral("select OrgID,GameID,SportID,SportName,SportEnroll from Info_Game_Sports");
    const QString gameNumber = positiveNumber(GameId);
    sportSql += QStringLiteral(" where OrgID=") + quoted(OrgId) + QStringLiteral(" and GameID=")
        + (gameNumber.isEmpty() ? quoted(GameId) : gameNumber) + QStringLiteral(" and (SportName=") + quoted(sport)
        + QStringLiteral(" or SportID=") + quoted(sport) + QLatin1Char(')');
    const JsonValue* sportRows = QueryOrgServer(sportColumns, sportSql);
    if (!hasRow(sportRows)) {
        ClearBoundGame();
        Refuse(VrsCode::NotSet, QStringLiteral("大项名称未设置！"));
        OrgBound = GameBound = false;
        return;
    }
    if (checkToken) {
        QString failure;
        if (ArrayTextAt(sportRows, 0, QStringLiteral("SportToken")) != sportToken)
            failure = QStringLiteral("赛事授权大项令牌不匹配！");
        else if (TokenExpired(ArrayTextAt(sportRows, 0, QStringLiteral("TokenEndDate")), currentDate))
            failure = QStringLiteral("赛事授权大项令牌已失效！");
        if (!failure.isEmpty()) {
            GameId.clear();
            SportId.clear();
            SportEnroll.clear();
            GameLanguage = 0;
            Refuse(VrsCode::NotSet, failure);
            OrgBound = GameBound = false;
            return;
        }
        SportToken = sportToken;
    }
    SportId = ArrayTextAt(sportRows, 0, QStringLiteral("SportID"));
    SportName = ArrayTextAt(sportRows, 0, QStringLiteral("SportName"));
    SportEnroll = ArrayTextAt(sportRows, 0, QStringLiteral("SportEnroll"));
    GameBound = true;
}

void TSQLServerFunc::BindOrgGameSport(const QString& orgId, const QString& game, const QString& sport,
                                      const QString& sportToken)
{
    BindByName(orgId, game, sport, sportToken, true);
}

void TSQLServerFunc::BindOrgGameSportWithoutToken(const QString& orgId, const QString& game, const QString& sport)
{
    BindByName(orgId, game, sport, QString(), false);
}

void TSQLServerFunc::BindOrgGameSportById(const QString& orgId, const QString& gameId, const QString& sportId)
{
    BeginBinding();
    GameId.clear();
    SportId.clear();
    SportEnroll.clear();

    const JsonValue* orgRows = QueryCentralServer(
        QStringLiteral("OrgID;OrgName;APP_Server_Address;APP_Server_Port;Info_Web_Address"),
        QStringLiteral("select OrgID,OrgName,APP_Server_Address,APP_Server_Port,Info_Web_Address from Info_Org where OrgID=")
            + quoted(orgId));
    QString webAddress;
    if (hasRow(orgRows)) {
        ServerHost = ArrayTextAt(orgRows, 0, QStringLiteral("APP_Server_Address"));
        ServerPort = ArrayTextAt(orgRows, 0, QStringLiteral("APP_Server_Port"));
        webAddress = ArrayTextAt(orgRows, 0, QStringLiteral("Info_Web_Address"));
        ServerKnown = true;
        OrgId = orgId;
        OrgName = ArrayTextAt(orgRows, 0, QStringLiteral("OrgName"));
        OrgBound = true;
    } else {
        ServerHost.clear();
        ServerPort.clear();
        OrgId.clear();
        OrgName.clear();
        ServerKnown = OrgBound = GameBound = false;
    }
    Rest->SetServer(ServerHost, ServerPort);

    const JsonValue* gameRows = nullptr;
    const QString gameNumber = positiveNumber(gameId);
    if (!gameNumber.isEmpty())
        gameRows = QueryOrgServer(
            QStringLiteral("OrgID;GameID;GameName;ResultStatus;EndDate"),
            QStringLiteral("select OrgID,GameID,GameName,ResultStatus,EndDate,LanguageType from Info_Games where OrgID=")
                + quoted(OrgId) + QStringLiteral(" and GameID=") + gameNumber);
    if (!hasRow(gameRows)) {
        GameId.clear();
        SportId.clear();
        SportEnroll.clear();
        GameLanguage = 0;
        Refuse(VrsCode::NotSet, QStringLiteral("赛事代码无效！"));
        OrgBound = GameBound = false;
        return;
    }
    GameId = ArrayTextAt(gameRows, 0, QStringLiteral("GameID"));
    GameName = ArrayTextAt(gameRows, 0, QStringLiteral("GameName"));
    SportName.clear();
    GameLanguage = ArrayIntAt(gameRows, 0, QStringLiteral("LanguageType"));
    ArrangeUrl = webAddress + QStringLiteral("/mainArrange?orgid=") + OrgId + QStringLiteral("&gameid=") + GameId;

    if (sportId.isEmpty() || sportId == QLatin1String("XX")) {
        GameBound = true;
        return;
    }
    const JsonValue* sportRows = QueryOrgServer(
        QStringLiteral("OrgID;GameID;SportID;SportName;SportEnroll"),
        QStringLiteral("select OrgID,GameID,SportID,SportName,SportEnroll from Info_Game_Sports where OrgID=")
            + quoted(OrgId) + QStringLiteral(" and GameID=") + gameNumber + QStringLiteral(" and SportID=")
            + quoted(sportId));
    if (!hasRow(sportRows)) {
        GameId.clear();
        SportId.clear();
        Refuse(VrsCode::NotSet, QStringLiteral("大项代码无效！"));
        OrgBound = GameBound = false;
        return;
    }
    SportId = ArrayTextAt(sportRows, 0, QStringLiteral("SportID"));
    SportName = ArrayTextAt(sportRows, 0, QStringLiteral("SportName"));
    SportEnroll = ArrayTextAt(sportRows, 0, QStringLiteral("SportEnroll"));
    GameBound = true;
}
