#pragma once
// The report document editor: a QTextBrowser of ours with the caret's
// current text and paragraph style numbers, insertion at the caret where
// each CR starts a paragraph, page breaks, table items, pictures, jump items
// whose tag texts live beside the document, and a change notification.

#include <QTextBrowser>
#include <QTextCursor>

#include <map>

class TRVStyle;
class TRVTableItemInfo;

class TRichViewEdit : public QTextBrowser {
    Q_OBJECT
public:
    explicit TRichViewEdit(TRVStyle* style, QWidget* parent = nullptr);

    TRVStyle* Style() const { return StyleSheet; }
    void Clear();
    void Format();
    void SetReadOnly(bool on);
    bool IsReadOnly() const { return isReadOnly(); }

    int CurTextStyleNo() const { return CurTextStyle; }
    int CurParaStyleNo() const { return CurParaStyle; }
    void ApplyTextStyle(int styleNo) { CurTextStyle = styleNo; }
    void ApplyParaStyle(int paraNo) { CurParaStyle = paraNo; }
    // The style numbers of the text at the caret, as the document holds them.
    int CaretTextStyleNo() const;
    int CaretParaStyleNo() const;

    void InsertText(const QString& text);
    void InsertPageBreak();
    void InsertItem(const TRVTableItemInfo& table);
    void InsertPicture(QTextCursor& cursor, const QString& name, const QImage& picture);
    // A new tag; its index goes into the jump anchor "jump:<n>".
    int AddTag(const QString& text);
    QString TagText(int tag) const;
    int TagCount() const { return static_cast<int>(Tags.size()); }
    void MakeJumpFormat(QTextCharFormat& format, int tag) const;

    void MoveCaretToStart();
    void MoveCaretToEnd();
    void SelectAllItems() { selectAll(); }
    void CopyDef() { copy(); }
    // Signals a change (the OnChange event).
    void Change() { emit contentChanged(); }
    int PictureCount() const { return Pictures; }

signals:
    void contentChanged();
    // A click on a jump item (the OnJump event) with its tag number.
    void jump(int tag);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTextCursor Caret() const { return textCursor(); }
    void HighlightJump(const QPoint& pos);
    TRVStyle* StyleSheet;
    int CurTextStyle = 0;
    int CurParaStyle = 0;
    std::map<int, QString> Tags;
    int Pictures = 0;
};
