#pragma once
// TfrmStringGrid: the paged grid in which pages show server lists (a JSON
// array of row objects, 500 rows a page), open chosen columns for editing,
// collect the changed rows and export the list to PDF and Excel. It never
// talks to the server; its only outside calls are the data module's two
// table exports.

#include "Frame_StringGrid_Columns.h"
#include "Json.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class TfrmStringGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int RowsPerPage = 500;
    static constexpr int MaxColumns = 256;

    explicit TfrmStringGrid(QWidget* parent = nullptr);
    ~TfrmStringGrid() override;

    // 1 when the list has a row to show, else 0; refused (0) while modified.
    // The caller keeps its array.
    int ShowJsonRows(const JsonValue* rows, const QString& fieldNames, const QString& titles,
                     const QString& columnSpecs, const QString& gridTitle, int rowHeight);
    int ShowJsonRowsEx(const JsonValue* rows, const QString& fieldNames, const QString& titles,
                       const QString& columnSpecs, const QString& gridTitle, int rowHeight, bool readOnly);
    void ClearGrid();
    void SetExportOption(int orientation);
    bool IsModified() const { return Modified; }
    void ClearModified();
    // Puts the modified state back after the collected rows could not be
    // saved; the row marks are still there, so the next collection sends them.
    void MarkModified() { Modified = true; }
    // Fills the caller's array with one object per changed row (every
    // column but N ones, key -> cell text) and ends the modified state.
    void GetChangedRows(JsonValue* target);
    void FillColumnValue(const QString& columnTitle, const QString& value, bool markChanged);
    int DataRowCount() const;
    // Owned by the frame; valid until the next show, ClearGrid or destruction.
    const JsonValue* DataArray() const { return KeptRows.get(); }
    // The frame's own handler of a finished cell edit.
    void myStringGridEditingDone(QObject* sender, int column, int row);

    // A page that handles the edit-done event itself registers its handler
    // here; it runs in place of the frame's own, which it then calls first.
    using EditingDoneHandler = std::function<void(QObject* sender, int column, int row)>;
    void SetOnEditingDone(EditingDoneHandler handler) { OnEditingDone = std::move(handler); }

    // Change mark of a row of the shown page (0 unchanged, 1 changed).
    int RowChangeMark(int row) const;
    int CurrentPage() const { return PageIndex; }
    int PageCount() const { return Pages; }

    // The steps of a show, for pages that give drop-down item lists.
    bool DefineColumns(const QString& fieldNames, const QString& titles, const QString& columnSpecs,
                       const QString& gridTitle, const QString& popupLists, int rowHeight, bool readOnly);
    bool SetColumnSpec(const QString& fieldNames, const QString& titles, const QString& columnSpecs,
                       const QString& gridTitle, const QString& popupLists, int rowHeight, bool readOnly,
                       int orientation);
    int FillRows(const JsonValue* rows);
    void ShowPage(int page);

    // What an export hands to the data module; a test or a page may take
    // the call in place of the report library.
    struct ExportRequest {
        bool pdf = true;
        const JsonValue* rows = nullptr;
        QString keys, headers, columnSpecs, title, extra;
        int orientation = 0;
    };
    using ExportFunction = std::function<void(const ExportRequest&)>;
    void SetExportFunction(ExportFunction function) { ExportCall = std::move(function); }

    void btnPrevClick();
    void btnNextClick();
    void btnToPDFClick();
    void btnToExcelClick();
    void lbGridTitleDblClick();

    QWidget* plStringGrid = nullptr;
    QTableWidget* myStringGrid = nullptr;
    QWidget* Layout1 = nullptr;
    QWidget* plTitleLeft = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QLabel* lbRowCounts = nullptr;
    QLabel* lbGridTitle = nullptr;
    QWidget* plButtons = nullptr;
    QPushButton* btnToPDF = nullptr;
    QPushButton* btnToExcel = nullptr;
    QPushButton* btnRefresh = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridCellDelegate;

    void createControls();
    void setPageButtons(bool shown);
    void writePage(int page);
    void fitColumnWidths();
    QString cellText(int column, const JsonValue& row, int pageRow) const;
    void setCell(int column, int gridRow, const QString& text);
    int dataRowOf(int gridRow) const;
    // A committed edit goes back into the kept rows, so that it survives
    // paging and the changed rows of every page can be collected.
    void storeEdit(int column, int gridRow);
    void cellEdited(int column, int gridRow);
    void exportTable(bool pdf);
    const JsonValue* valueOf(const JsonValue& row, int column) const;
    bool columnEditable(int column) const;

    std::array<GridColumnDef, MaxColumns> Columns;
    // The key as given, in upper and in lower case, per column.
    std::array<std::array<std::string, 3>, MaxColumns> ColumnKeys;
    // The width each column was last given to show its header and cells.
    std::array<int, MaxColumns> FittedWidths{};
    int ColumnCount = 0;
    QStringList PopupLists;
    // Items offered by the editor of a drop-down or editable Boolean column.
    std::vector<QStringList> ColumnChoices;
    bool HasEditable = false;
    QString GridTitle;
    int ExportOrientation = 1;
    std::unique_ptr<JsonValue> KeptRows;
    int TotalRows = 0;
    int Pages = 0;
    int PageIndex = 0;
    int ShownRows = 0;
    bool Modified = false;
    // One mark per kept row, not per grid row: every page stays editable.
    std::vector<uint8_t> ChangeMarks;
    EditingDoneHandler OnEditingDone;
    ExportFunction ExportCall;
};
