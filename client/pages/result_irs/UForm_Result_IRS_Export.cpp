// The result publishing page: the export of a sport's confirmed result
// documents into one folder under the Documents folder.
#include "UForm_Result_IRS.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>

#include <vector>

namespace {

// A folder part made of texts the client does not control.
QString folderPart(const QString& text)
{
    return ShellOpen::ReplacedFileName(text.trimmed());
}

struct ExportItem {
    int schedule = 0;
    int docType = 0;
    QString name;
};

}  // namespace

QString TFrmResult_IRS::ExportFolder(bool& ok)
{
    ok = false;
    QString folder = QDir(DM->DocumentsFolderPath()).filePath(QStringLiteral("成绩报表汇总"));
    if (!ShellOpen::MakeOwnFolder(folder)) {
        DialogService::ShowMessage(QStringLiteral("建立报表存储目录失败！"));
        return {};
    }
    if (!CurGameName.isEmpty()) {
        folder = QDir(folder).filePath(folderPart(CurGameName));
        if (!ShellOpen::MakeOwnFolder(folder)) {
            DialogService::ShowMessage(QStringLiteral("建立赛事报表存储目录失败！"));
            return {};
        }
    }
    folder = QDir(folder).filePath(folderPart(ItemSportName + QStringLiteral("项目")));
    if (!ShellOpen::MakeOwnFolder(folder)) {
        DialogService::ShowMessage(QStringLiteral("建立赛事项目报表存储目录失败！"));
        return {};
    }
    ok = true;
    return folder;
}

void TFrmResult_IRS::mResultDocPDFClick()
{
    if (!DM || !CatalogueChosen(CatalogueNeed::Sport))
        return;
    bool made = false;
    const QString folder = ExportFolder(made);
    if (!made)
        return;
    const bool panelShown = plDocFunc->isHidden();
    if (panelShown)
        plDocFunc->show();
    sbResultInfo->setEnabled(false);
    DM->RefreshFunctionPass();

    // The server composes the file name; a missing part (no schedule item, no group) counts as empty.
    const QString sql =
        QStringLiteral(
            "select a.OrgID,a.GameID,a.SportID,a.Arrange_No,a.DocType,b.DocTypeName,f.SportName,d.EventName,a.DocTime,"
            "a.DocSize,a.DocStatus,c.Gamedate,c.StartTime,right(a.Filename,10) as FileName,"
            "isnull(b.DocTypeName,'')+'_'+(case when e.Gender='X' or e.Gender='混合' then '混合' when e.Gender='F' or "
            "e.Gender='女' or e.Gender='女子' then '女子' else '男子' end)+isnull(e.GroupName,'')+isnull(d.EventName,'')"
            "+isnull(c.round,'')+isnull(c.MatchNo,'')+isnull(c.Grouping,'')+'_'+replace(isnull(c.Gamedate,''),'-','')"
            "+'_'+replace(replace(isnull(c.StartTime,''),':',''),'：','') as FileName1"
            " from IRS_Processing_Docs a"
            " left join Info_Doc_Type b on b.DocType=a.DocType"
            " left join IRS_Arrange_Event c on c.OrgID=a.OrgID and c.GameID=a.GameID and c.SportID=a.SportID and "
            "c.Arrange_No=a.Arrange_No"
            " left join Info_Game_Sport_Events d on d.OrgID=c.OrgID and d.GameID=c.GameID and d.SportID=c.SportID and "
            "d.EventID=c.EventID"
            " left join Info_Game_Sport_Groups e on e.OrgID=d.OrgID and e.GameID=d.GameID and e.SportID=d.SportID and "
            "e.GroupID=d.GroupID"
            " left join Info_Game_Sports f on f.OrgID=c.OrgID and f.GameID=c.GameID and f.SportID=c.SportID"
            " where a.orgid=%1 and a.gameid=%2 and a.sportid=%3 and a.DocStatus=11 and a.DocType>30 and a.DocType<40"
            " order by c.Gamedate,c.StartTime,a.Arrange_No,a.DocType")
            .arg(TInterfaceFunc::QuotedSql(DM->GameOrgId), QString::number(CurGameID),
                 TInterfaceFunc::QuotedSql(ItemSportID));
    const JsonValue* rows =
        DM->QuerySql(QStringLiteral("OrgID;GameID;SportID;Arrange_No;DocType;DocTypeName;FileName1;FileName"), sql);
    std::vector<ExportItem> items;
    const int count = rows && rows->isArray() ? int(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        QString composed = TDM::ArrayText(rows, i, QStringLiteral("FileName1"));
        composed.replace(QLatin1Char('/'), QLatin1Char('#'));
        const QString ext = QFileInfo(TDM::ArrayText(rows, i, QStringLiteral("FileName"))).suffix();
        items.push_back({TDM::ArrayInt(rows, i, QStringLiteral("Arrange_No")),
                         TDM::ArrayInt(rows, i, QStringLiteral("DocType")),
                         composed + (ext.isEmpty() ? QStringLiteral(".PDF") : QLatin1Char('.') + ext)});
    }

    lbTarget1_Title->clear();
    // A document of this run never replaces another of the same name.
    QStringList writtenPaths;
    // Names taken beside a file the user made or changed, or beside this
    // run's own document of the same name, for the closing message.
    QStringList renamedNames;
    int saved = 0, linked = 0, missing = 0;
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        const ExportItem& item = items[i];
        lbTarget1_Title->setText(QStringLiteral("正在导出：%1/%2").arg(i + 1).arg(n));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const JsonValue* reply = DM->FetchResultDocument(CurGameID, ItemSportID, item.schedule, item.docType, 0, 0);
        if (!reply) {
            ++missing;
            continue;
        }
        if (DM->ValueText(reply, 0, QStringLiteral("returndoc")) == QLatin1String("0")) {
            // A document the server keeps elsewhere is opened at its address, not saved.
            if (ShellOpen::OpenUrl(DM->ValueText(reply, 0, QStringLiteral("docurl"))))
                ++linked;
            else
                ++missing;
            continue;
        }
        const QString content = DM->ValueText(reply, 0, QStringLiteral("content"));
        const QString name = SafeDocumentName(item.name);
        QByteArray bytes;
        if (name.isEmpty() || !TDM::DocumentBytes(content, bytes)) {
            ++missing;
            continue;
        }
        bool renamed = false;
        const QString written = DM->SaveServerDocument(folder, name, bytes, false, &renamed, writtenPaths);
        if (written.isEmpty()) {
            ++missing;
            continue;
        }
        writtenPaths << written;
        ++saved;
        if (renamed)
            renamedNames << QFileInfo(written).fileName();
    }
    if (panelShown)
        plDocFunc->hide();
    sbResultInfo->setEnabled(true);
    ShellOpen::OpenFolder(folder);
    QString done = QStringLiteral("成绩文档导出完成：已保存%1个").arg(saved);
    if (linked > 0)
        done += QStringLiteral("，打开链接%1个").arg(linked);
    done += QStringLiteral("，未取得%1个。\r保存位置：").arg(missing) + folder;
    if (!renamedNames.isEmpty())
        done += QStringLiteral("\r已有同名文件且内容不同，原文件保留，以下文件以新名称保存：\r")
                + renamedNames.join(QStringLiteral("\r"));
    DialogService::ShowMessage(done);
}
