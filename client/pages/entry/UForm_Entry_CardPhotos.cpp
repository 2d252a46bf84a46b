// The card-production photo folders: the photos of one group of persons
// fetched one by one into the group's card folder under their card names.
#include "UForm_Entry.h"
#include "UForm_Entry_Cards.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "SessionScope.h"
#include "ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Kept as UTF-8 bytes, so each use has to go through QString::fromUtf8.
const char* const kCardPhotosFolderFailed = "建立照片存储目录失败！";

QString cardPhotosList(const QStringList& names)
{
    return names.join(QStringLiteral("、"));
}

}  // namespace

// Fills plDownloadPhotos, which must exist already. The export shows this strip while it runs and
// hides it at the end.
void TFrmEntry::createCardPhotoControls()
{
    plDownloadPhotos->setFixedWidth(210);
    auto* column = new QVBoxLayout(plDownloadPhotos);
    column->setContentsMargins(0, 0, 0, 0);
    imgDownloadPhoto = new QLabel(plDownloadPhotos);
    imgDownloadPhoto->setObjectName(QStringLiteral("imgDownloadPhoto"));
    imgDownloadPhoto->setFixedSize(210, 280);
    // Stretches a picture of whatever size to the full 210 by 280 label.
    imgDownloadPhoto->setScaledContents(true);
    column->addWidget(imgDownloadPhoto);
    Text8 = new QLabel(QStringLiteral("正在导出照片，请等待"), plDownloadPhotos);
    Text8->setObjectName(QStringLiteral("Text8"));
    Text8->setWordWrap(true);
    QFont font = Text8->font();
    font.setPointSize(14);
    Text8->setFont(font);
    Text8->setStyleSheet(QStringLiteral("color: #a52a2a;"));
    column->addWidget(Text8);
    column->addStretch(1);
    plDownloadPhotos->setAutoFillBackground(true);
}

// The query must return one column, Infos, with "person id|file name" in each row. The saver is a
// TDM method that takes the id, the target path and the picture label and returns 0 when the photo
// was written. The caller has already made the folder.
void TFrmEntry::exportCardPhotos(const QString& folder, const QString& sql,
                                 int (TDM::*saver)(const QString&, const QString&, QLabel*))
{
    // The strip at the far left of the page, over whatever is there.
    if (QWidget* host = plDownloadPhotos->parentWidget())
        plDownloadPhotos->setGeometry(0, 0, 210, host->height());
    plDownloadPhotos->raise();
    if (plDownloadPhotos->isHidden())
        plDownloadPhotos->show();
    // Lets the strip paint but holds back clicks and keys, so the user cannot start a second
    // export while this one runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Taken before the first photo is written, since OpenWrittenFolder is given this earlier state
    // at the end.
    const TDM::TFolderMark before = TDM::MarkFolder(folder);
    QStringList rows;
    DM->FillStringsFromSql(rows, QStringLiteral("Infos"), sql, false);

    int written = 0;
    // Names are kept in lower case because Windows treats "A.Jpg" and "a.jpg" as one file; the
    // second would overwrite the first.
    QSet<QString> used;
    QStringList noPhoto, failed, badName, duplicate, notWritten;
    QStringList parts;
    for (const QString& row : rows) {
        if (row.isEmpty())
            continue;
        TDM::SplitText(row, QStringLiteral("|"), parts);
        // Drops empty parts before the positions are read. "123||x.Jpg" still gives id 123 and
        // name x.Jpg, while "|x.Jpg" leaves one part, so the name is empty and the row is skipped.
        parts.removeAll(QString());
        const QString id = parts.size() > 0 ? parts.at(0).trimmed() : QString();
        const QString name = parts.size() > 1 ? parts.at(1).trimmed() : QString();
        if (id.isEmpty() || name.isEmpty())
            continue;
        // The name is composed from server data: a bare file name, or nothing is written.
        if (ShellOpen::BareDocumentName(name) != name) {
            // A name that BareDocumentName would alter is reported and not repaired, so the files
            // on disk keep exactly the names the query composed.
            badName << name;
            continue;
        }
        // A second person of the same name keeps the first one's photo.
        if (used.contains(name.toLower())) {
            duplicate << name;
            continue;
        }
        // Calls the chosen TDM method through its pointer; the returned code alone decides which
        // list of the closing message the person goes into.
        const int code = (DM->*saver)(id, QDir(folder).filePath(name), imgDownloadPhoto);
        if (code == 0) {
            ++written;
            // A name is taken only once its photo is on disk. If the first of two persons with one
            // name has no photo, the second can still be saved under it.
            used.insert(name.toLower());
        } else if (code == TDM::NoPictureStored) {
            noPhoto << name;
        } else if (code == TDM::PictureNotWritten) {
            notWritten << name;
        } else {
            // Any other code counts as a failed fetch, and only a missing connection leads to the
            // question. On Yes the loop ends, and the persons not yet reached appear in no group
            // of the closing message.
            failed << name;
            // A server that does not answer would hold every remaining person for its time-out.
            if (code == InterfaceCode::NoConnection
                && DialogService::Confirm(QStringLiteral("服务器没有应答，是否停止导出照片？")) == DialogService::Yes)
                break;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    plDownloadPhotos->hide();

    QString message = QStringLiteral("照片导出完成：已保存%1张照片。").arg(written);
    // The groups point at the lists filled above and are printed in this order; an empty one is
    // left out. The label texts are UTF-8 and are converted when printed.
    const std::pair<const char*, const QStringList*> groups[] = {
        {"没有照片：", &noPhoto},  {"取照片失败：", &failed},   {"文件名无效：", &badName},
        {"文件名重复：", &duplicate}, {"文件写入失败：", &notWritten},
    };
    for (const auto& [label, names] : groups)
        if (!names->isEmpty())
            message += QStringLiteral("\n") + QString::fromUtf8(label) + cardPhotosList(*names);
    DialogService::ShowMessage(message);
    if (!folder.isEmpty())
        TDM::OpenWrittenFolder(before);
}

// The path the other photo handlers share: check the page's state, make the group's folder, build
// the "id|name" query and hand both to exportCardPhotos with a fitting saver.
void TFrmEntry::mPhoto_AthelteClick()
{
    // DM is tested here because the Cards helpers below use it without a check of their own.
    if (CurSportId.isEmpty() || !DM)
        return;
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {QStringLiteral("运动员_") + CurSportName}),
                                           QString::fromUtf8(kCardPhotosFolderFailed));
    // CardsMakeFolder has already shown the failure message, so an empty folder just ends the
    // handler.
    if (folder.isEmpty())
        return;
    // The name expression is the one the athlete table prints as its last column, so the saved
    // files match the names in that table.
    const QString sql = CardsAthleteRows(*this, QStringLiteral("select a.AthleteID+'|'+") + CardsAthletePhotoName()
                                                    + QStringLiteral(" as Infos"))
        + QStringLiteral(" order by h.fDBDW,a.AthleteID");
    // The game's GameNeedRefreshPhoto setting picks the saver; the rows and file names are the
    // same either way.
    exportCardPhotos(folder, sql,
                     GameNeedRefreshPhoto != 0 ? &TDM::SaveRefreshedGamePhotoToFile : &TDM::SaveAthleteGamePhotoToFile);
}

void TFrmEntry::mPhoto_StaffClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {QStringLiteral("工作人员_") + CurSportName}),
                                           QString::fromUtf8(kCardPhotosFolderFailed));
    if (folder.isEmpty())
        return;
    const QString sql =
        CardsStaffRows(*this, QStringLiteral("select a.StaffID+'|'+") + CardsStaffPhotoName() + QStringLiteral(" as Infos"))
        + QStringLiteral(" order by b.Unit,a.StaffID");
    exportCardPhotos(folder, sql, &TDM::SaveStaffPhotoToFile);
}

// The group's folder carries no sport name, because CardsDelegationRows picks its rows for the
// whole game.
void TFrmEntry::mPhoto_DelegationClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {QStringLiteral("代表团成员")}),
                                           QString::fromUtf8(kCardPhotosFolderFailed));
    if (folder.isEmpty())
        return;
    const QString sql = CardsDelegationRows(*this, QStringLiteral("select a.StaffID+'|'+") + CardsDelegationPhotoName()
                                                       + QStringLiteral(" as Infos"))
        + QStringLiteral(" order by b.Unit,a.StaffID");
    exportCardPhotos(folder, sql, &TDM::SaveStaffPhotoToFile);
}

// Shared by the two judge items, which differ only in where the judge game's id and name come
// from. The sort relies on the aliases f and b that CardsJudgeRows joins.
static void cardPhotosOfJudges(TFrmEntry& page, int judgeGameId, const QString& judgeGameName)
{
    const QString folder =
        CardsMakeFolder(CardsJudgeLevels(page, judgeGameName), QString::fromUtf8(kCardPhotosFolderFailed));
    if (folder.isEmpty())
        return;
    const QString sql = CardsJudgeRows(judgeGameId, QStringLiteral("select a.StaffID+'|'+") + CardsJudgePhotoName()
                                                        + QStringLiteral(" as Infos"))
        + QStringLiteral(" order by f.Sport,b.Unit,b.Name");
    page.exportCardPhotos(folder, sql, &TDM::SaveStaffPhotoToFile);
}

void TFrmEntry::mPhoto_JudgeClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    int judgeGameId = 0;
    QString judgeGameName;
    // On false the helper has already told the user why, so there is nothing more to show.
    if (CardsResolveJudgeGame(*this, judgeGameId, judgeGameName))
        cardPhotosOfJudges(*this, judgeGameId, judgeGameName);
}

// Here the page itself holds the judge game, so no sport has to be chosen and no lookup is made.
void TFrmEntry::mCardJudgePhotoClick()
{
    if (JudgeGameId <= 0 || !DM)
        return;
    cardPhotosOfJudges(*this, JudgeGameId, CurGameName);
}

// Role 22 exports the chosen sport and must have one. Other roles export across all sports of the
// game, into a folder named after their own unit.
void TFrmEntry::mCardInfo_PositionClick()
{
    if (!DM)
        return;
    const int role = DM->Login.userflag;
    if (CurSportId.isEmpty() && role == 22)
        return;
    const QString group = QStringLiteral("运动员_") + (role == 22 ? CurSportName : DM->Login.unit);
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {group}), QString::fromUtf8(kCardPhotosFolderFailed));
    if (folder.isEmpty())
        return;
    // The athlete's Position, or fDBDW when Position is null or blank. The same expression starts
    // the file name and leads the sort order, so the two cannot disagree.
    const QString site =
        QStringLiteral("(case when ltrim(rtrim(isnull(a.Position,'')))<>'' then a.Position else h.fDBDW end)");
    // Taking the left 14 characters and then the right 8 of those keeps characters 7 to 14 of an
    // 18-character fsfz. A null one gives eight zeros.
    QString sql = QStringLiteral("select a.AthleteID+'|'+") + site
        + QStringLiteral("+'_'+h.fCSXM+'_'+h.fXM+'_'+right(left(isnull(h.fsfz,'000000000000000000'),14),8)+'.Jpg' as Infos"
                         " from Entry_Game_AthleteInfo a left join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid"
                         " where a.orgid=%1 and a.gameid=%2")
              .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), QString::number(CurGameId));
    if (role == 22)
        sql += QStringLiteral(" and a.sportid=%1").arg(TInterfaceFunc::QuotedSql(CurSportId));
    // Roles limited to their own unit get only athletes whose stored Position equals the unit's
    // name; the fallback to fDBDW plays no part in this filter.
    if (SessionScope::SeesOwnUnitOnly(role))
        sql += QStringLiteral(" and a.position=%1").arg(TInterfaceFunc::QuotedSql(DM->Login.unit));
    sql += QStringLiteral(" order by ") + site + QStringLiteral(",h.fCSXM,a.AthleteID");
    exportCardPhotos(folder, sql, &TDM::SaveAthleteGamePhotoToFile);
}

void TFrmEntry::mPhoto_WechatClick()
{
    if (!DM || !CardsRegistrantGate())
        return;
    // The last level is the date folder, and the next step depends on that position.
    QStringList levels = CardsRegistrantLevels(*this);
    // Makes every level except the date, so a failure here shows the photo message. The second
    // call walks the same levels again and adds the date.
    if (CardsMakeFolder(levels.mid(0, levels.size() - 1), QString::fromUtf8(kCardPhotosFolderFailed)).isEmpty())
        return;
    // The date folder keeps the tables' message.
    const QString folder = CardsMakeFolder(levels, QStringLiteral("建立导出文件存储目录失败！"));
    if (folder.isEmpty())
        return;
    const QString sql =
        CardsRegistrantRows(*this, QStringLiteral("select a.StaffID+'|'+") + CardsRegistrantPhotoName()
                                       + QStringLiteral(" as Infos"))
        + QStringLiteral(" order by GameStaffNo");
    exportCardPhotos(folder, sql, &TDM::SaveGameStaffPhotoToFile);
}
