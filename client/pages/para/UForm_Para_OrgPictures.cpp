// The organisation record's three pictures: a double-click on a picture sets
// or replaces it, one on its caption deletes it.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// One row per picture kind: the number sent to the server, whether just PNG is accepted, and the
// three questions asked before a change.
struct OrgPicture {
    int kind;
    bool pngOnly;
    const char* setQuestion;
    const char* replaceQuestion;
    const char* deleteQuestion;
};

// Ordered by kind, with kind n at index n - 1. The label arrays in the two methods below follow
// the same order.
const OrgPicture kPictures[] = {
    {1, false, "是否设置机构标题图片？", "是否更换机构标题图片？", "是否删除机构标题图片？"},
    {2, true, "是否设置客户端动画标题图片？", "是否更换客户端动画标题图片？", "是否删除客户端动画标题图片？"},
    {3, true, "是否设置客户端机构徽标图片？", "是否更换客户端机构徽标图片？", "是否删除客户端机构徽标图片？"},
};

// A kind outside 1 to 3 falls back to the first row. The callers then use the row's own number, so
// 7 acts as kind 1 and the label index stays in range.
const OrgPicture& pictureOf(int kind)
{
    return kPictures[kind >= 1 && kind <= 3 ? kind - 1 : 0];
}

}  // namespace

// Asks, lets the user choose a file and uploads it for the record on screen. Whether the question
// speaks of setting or replacing depends on the label already showing a picture.
void TFrmPara::setOrgPicture(int kind)
{
    QLabel* const images[] = {imgOrg_Title, imgInterface_Title, imgOrg_Logo};
    const OrgPicture& picture = pictureOf(kind);
    QLabel* image = images[picture.kind - 1];
    const bool empty = image->pixmap().isNull();
    if (TDM::ConfirmDialog(QString::fromUtf8(empty ? picture.setQuestion : picture.replaceQuestion)) != DialogService::Yes)
        return;
    // The first entry lists every picture type, the third PNG alone.
    OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().value(picture.pngOnly ? 2 : 0));
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    const QString path = OpenDialog1->selectedFiles().constFirst();
    // A file name can be typed past the dialog's filter, so the ending is tested again, in upper
    // case: "logo.png" passes as ".PNG", "logo.jpg" stops here.
    if (picture.pngOnly && QLatin1Char('.') + QFileInfo(path).suffix().toUpper() != QLatin1String(".PNG")) {
        DialogService::ShowMessage(QStringLiteral("只支持PNG格式图片"));
        return;
    }
    const QString record = edtOrgID->text().trimmed();
    QString message;
    if (DM->SetOrgLogo(record, DM->Login.orgid, path, picture.kind, message) != 0) {
        image->clear();
        DialogService::ShowMessage(message);
    }
    // The label is filled from the server and not from the chosen file, so it shows what is stored
    // there.
    DM->LoadOrgLogo(record, picture.kind, image);
}

// Without a picture there is nothing to ask or delete. The label is emptied after the server has
// confirmed; if the deletion fails, the picture stays visible.
void TFrmPara::clearOrgPicture(int kind)
{
    QLabel* const images[] = {imgOrg_Title, imgInterface_Title, imgOrg_Logo};
    const OrgPicture& picture = pictureOf(kind);
    QLabel* image = images[picture.kind - 1];
    if (image->pixmap().isNull())
        return;
    if (TDM::ConfirmDialog(QString::fromUtf8(picture.deleteQuestion)) != DialogService::Yes)
        return;
    QString message;
    if (DM->ClearOrgLogo(edtOrgID->text().trimmed(), picture.kind, message) != 0) {
        DialogService::ShowMessage(message);
        return;
    }
    image->clear();
}

void TFrmPara::imgOrg_TitleDblClick()
{
    setOrgPicture(1);
}

void TFrmPara::imgInterface_TitleDblClick()
{
    setOrgPicture(2);
}

void TFrmPara::imgOrg_LogoDblClick()
{
    setOrgPicture(3);
}

void TFrmPara::lbOrgTitleDblClick()
{
    clearOrgPicture(1);
}

void TFrmPara::lbInterfaceTitleDblClick()
{
    clearOrgPicture(2);
}

void TFrmPara::lbOrgLogoDblClick()
{
    clearOrgPicture(3);
}
