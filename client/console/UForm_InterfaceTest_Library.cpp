// The library test panel of the interface test console: the outside
// vehicle-inspection library Axlecheck, bound by name, and one button for
// each of the entry points the panel tries.
#include "UForm_InterfaceTest.h"

#include "Axlecheck_Exports.h"
#include "CodePage.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "LibraryLoader.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <memory>

struct TFrmInterfaceTest::InspectionBinding {
    struct Entries {
        AXLECHECK_EXPORTS(QV_ENTRY_TYPED)
    };
    std::unique_ptr<QLibrary> library;
    Entries entries;
};

void TFrmInterfaceTest::InspectionBindingDeleter::operator()(InspectionBinding* binding) const
{
    delete binding;
}

namespace {

const std::array<const char*, 20> kVehicleStatusTexts = {
    "车辆资料未确认", "无预约且未申请检测", "有预约且未申请检测", "已申请检测，待确认",
    "工单已确认的、等待外检", "已开始外检", "外检不合格终止", "外检合格、待环检",
    "已开始环检", "环检不合格终止", "环检合格", "开始安检",
    "安检不合格终止", "安检合格", "", "", "", "", "", "已全部完成",
};

// A text the library returns, copied before the next call can replace it.
QString libraryText(const char* (*entry)())
{
    return entry ? FromAnsi(entry()) : QString();
}

QString testSetting(const char* key)
{
    return DeploySettings::Value(QStringLiteral("InterfaceTest"), QString::fromLatin1(key));
}

}  // namespace

QWidget* TFrmInterfaceTest::createLibraryPanel(QWidget* parent)
{
    Inspection.reset(new InspectionBinding);

    auto* panel = named(new QWidget(parent), "plTest_DLL");
    auto* grid = new QGridLayout(panel);

    edtUserID = named(new QLineEdit(testSetting("UserId"), panel), "edtUserID");
    edtPassword = named(new QLineEdit(testSetting("Password"), panel), "edtPassword");
    edtLineCode = named(new QLineEdit(testSetting("LineCode"), panel), "edtLineCode");
    edtPlateNumber = named(new QLineEdit(testSetting("PlateNumber"), panel), "edtPlateNumber");
    edtItemID = named(new QLineEdit(QStringLiteral("0"), panel), "edtItemID");
    edtItemID->setMaxLength(1);
    edtItemID->setValidator(new QIntValidator(0, 9, edtItemID));
    const std::pair<QLineEdit*, const char*> edits[] = {
        {edtUserID, "用户"}, {edtPassword, "密码"}, {edtLineCode, "检测线"}, {edtPlateNumber, "车牌号码"}, {edtItemID, "项目"}};
    int column = 0;
    for (const auto& [edit, caption] : edits) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), panel), 0, column);
        grid->addWidget(edit, 1, column);
        ++column;
    }

    edtPackage = named(new QPlainTextEdit(panel), "edtPackage");
    edtPackage->setPlaceholderText(QStringLiteral("输入上传的数据包"));
    grid->addWidget(edtPackage, 2, 0, 1, column);

    struct ButtonSpec {
        QPushButton*& button;
        const char* name;
        const char* caption;
        void (TFrmInterfaceTest::*handler)();
    };
    const ButtonSpec buttons[] = {
        {btnTest_Login, "btnTest_Login", "检测线登录测试", &TFrmInterfaceTest::btnTest_LoginClick},
        {btnVehicleInfo, "btnVehicleInfo", "查询车辆信息", &TFrmInterfaceTest::btnVehicleInfoClick},
        {btnVehicleStatus, "btnVehicleStatus", "查询车辆检测状态", &TFrmInterfaceTest::btnVehicleStatusClick},
        {btnCheckData, "btnCheckData", "上传设备自检数据", &TFrmInterfaceTest::btnCheckDataClick},
        {btnCalibration, "btnCalibration", "上传设备校准数据", &TFrmInterfaceTest::btnCalibrationClick},
        {btnStart, "btnStart", "开始车辆检测", &TFrmInterfaceTest::btnStartClick},
        {btnPackage, "btnPackage", "上传检测数据", &TFrmInterfaceTest::btnPackageClick},
        {btnVehicleREsult, "btnVehicleREsult", "查询检测结果", &TFrmInterfaceTest::btnVehicleREsultClick},
        {btnEnd, "btnEnd", "结束车辆检测", &TFrmInterfaceTest::btnEndClick},
    };
    int index = 0;
    for (const ButtonSpec& spec : buttons) {
        spec.button = named(new QPushButton(QString::fromUtf8(spec.caption), panel), spec.name);
        connect(spec.button, &QPushButton::clicked, this, [this, handler = spec.handler] { (this->*handler)(); });
        grid->addWidget(spec.button, 3 + index / 5, index % 5);
        ++index;
    }

    return panel;
}

void TFrmInterfaceTest::OpenLibraryTest()
{
    plTest_DLL->show();
    plTest_Interface->hide();
    BindInspectionLibrary();
}

void TFrmInterfaceTest::BindInspectionLibrary()
{
    // Bound already is success: nothing to repeat and nothing to report.
    if (Inspection->library)
        return;
    Inspection->entries = {};
    std::unique_ptr<QLibrary> loaded = LibraryLoader::Load(QStringLiteral("Axlecheck"));
    if (!loaded)
        return;
    QLibrary* library = loaded.get();
    InspectionBinding::Entries& entries = Inspection->entries;
    AXLECHECK_EXPORTS(QV_RESOLVE_ENTRY)
    Inspection->library = std::move(loaded);
}

bool TFrmInterfaceTest::InspectionLibraryBound() const
{
    return Inspection->library != nullptr;
}

QString TFrmInterfaceTest::VehicleStatusText(int status)
{
    if (status < 0 || status >= static_cast<int>(kVehicleStatusTexts.size()))
        return {};
    return QString::fromUtf8(kVehicleStatusTexts[static_cast<std::size_t>(status)]);
}

int TFrmInterfaceTest::ItemNumber() const
{
    // An empty item reads as item 0.
    return edtItemID->text().trimmed().toInt();
}

bool TFrmInterfaceTest::PackageLine(QString& line)
{
    if (edtPackage->toPlainText().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入检测数据!"));
        return false;
    }
    line = MemoLines(edtPackage).value(0);
    return true;
}

void TFrmInterfaceTest::btnTest_LoginClick()
{
    const auto& e = Inspection->entries;
    if (!Inspection->library || !e.Vehicle_Init_Interface)
        return;
    const int result = e.Vehicle_Init_Interface(AnsiText(edtUserID->text().trimmed()),
                                                AnsiText(edtPassword->text().trimmed()),
                                                AnsiText(edtLineCode->text().trimmed()));
    if (result == 0)
        DialogService::ShowMessage(e.Interface_FieldByName_String
                                       ? FromAnsi(e.Interface_FieldByName_String(AnsiText(QStringLiteral("remark"))))
                                       : QString());
    else
        DialogService::ShowMessage(libraryText(e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnVehicleInfoClick()
{
    const auto& e = Inspection->entries;
    if (!Inspection->library || !e.Vehicle_Info)
        return;
    const int result = e.Vehicle_Info(AnsiText(edtPlateNumber->text()));
    DialogService::ShowMessage(libraryText(result == 0 ? e.Interface_DataString : e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnVehicleStatusClick()
{
    const auto& e = Inspection->entries;
    if (!Inspection->library || !e.Vehicle_Status)
        return;
    const int result = e.Vehicle_Status(AnsiText(edtPlateNumber->text()));
    if (result == -1)
        DialogService::ShowMessage(QStringLiteral("未登记车辆资料"));
    else if (result < 0)
        DialogService::ShowMessage(libraryText(e.Interface_ErrorMsg));
    else
        DialogService::ShowMessage(VehicleStatusText(result));
}

void TFrmInterfaceTest::btnCheckDataClick()
{
    const auto& e = Inspection->entries;
    QString line;
    if (!Inspection->library || !e.Check_Result || !PackageLine(line))
        return;
    const int result = e.Check_Result(ItemNumber(), AnsiText(line));
    DialogService::ShowMessage(result >= 0 ? QStringLiteral("OK") : libraryText(e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnCalibrationClick()
{
    const auto& e = Inspection->entries;
    QString line;
    if (!Inspection->library || !e.Calibration_Result || !PackageLine(line))
        return;
    const int result = e.Calibration_Result(ItemNumber(), AnsiText(line));
    DialogService::ShowMessage(result >= 0 ? QStringLiteral("OK") : libraryText(e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnStartClick()
{
    const auto& e = Inspection->entries;
    if (!Inspection->library || !e.Inspection_Start)
        return;
    const int result = e.Inspection_Start(AnsiText(edtPlateNumber->text()), ItemNumber(), 1);
    DialogService::ShowMessage(libraryText(result == 0 ? e.Interface_DataString : e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnPackageClick()
{
    const auto& e = Inspection->entries;
    QString line;
    if (!Inspection->library || !e.Inspection_Package || !PackageLine(line))
        return;
    const int result = e.Inspection_Package(AnsiText(line));
    DialogService::ShowMessage(result >= 0 ? QStringLiteral("OK") : libraryText(e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnVehicleREsultClick()
{
    const auto& e = Inspection->entries;
    if (!Inspection->library || !e.Inspection_Result)
        return;
    const int result = e.Inspection_Result(AnsiText(edtPlateNumber->text()));
    DialogService::ShowMessage(libraryText(result == 0 ? e.Interface_DataString : e.Interface_ErrorMsg));
}

void TFrmInterfaceTest::btnEndClick()
{
    const auto& e = Inspection->entries;
    if (!Inspection->library || !e.Inspection_End)
        return;
    const int result = e.Inspection_End();
    DialogService::ShowMessage(libraryText(result == 0 ? e.Interface_DataString : e.Interface_ErrorMsg));
}
