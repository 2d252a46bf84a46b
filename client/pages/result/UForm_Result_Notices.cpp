// The notices tab: notices and common documents, their upload, download and delete.
#include "UForm_Result.h"

void TFrmResult::createNoticeControls() {}
void TFrmResult::RefreshNotices() {}
void TFrmResult::LoadNotices(const QString&) {}
void TFrmResult::LoadNoticeList(const QString&, int) {}
bool TFrmResult::UploadNotice(const QString&) { return false; }
bool TFrmResult::DropTarget1DragOver(const QStringList&) { return false; }
void TFrmResult::DropTarget1DragDrop(const QStringList&) {}
void TFrmResult::btnOpen_NoticeClick() {}
void TFrmResult::ListNoticesItemClick(QListWidgetItem*) {}
void TFrmResult::ListNoticesMouseMove(const QPoint&) {}
void TFrmResult::ListNoticesButtonClick(QListWidgetItem*) {}
void TFrmResult::pmFunc_NoticePopup() {}
void TFrmResult::mNotice_DownloadClick() {}
void TFrmResult::mNotice_DeleteClick() {}
void TFrmResult::chkAllNoticesChange() {}
