// Writes the demo's import workbooks into the folder it is given:
//   make_demo_workbooks <folder> <source folder>
// The registration, camp and withdrawal lists and the registration
// office's lists (card numbers, national registration, bone age, culture
// test, a game's black list) are made here; the committed .xls
// registration list and physical-test results are copied from the source
// folder. A workbook already in the folder stays as it is: the user may
// have imported it, and its status column then holds the import's texts.
#include "WorkbookTestSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

// An identity number of 17 digits with its check digit (GB 11643).
QString WithCheckDigit(const char* first17)
{
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (first17[i] - '0') * weights[i];
    return QString::fromLatin1(first17) + QLatin1Char("10X98765432"[sum % 11]);
}

// Days since 1899-12-30, the serial a spreadsheet stores for a date.
double DateSerial(int year, int month, int day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// A temporary file in the target's folder, renamed to the target when
// whole; an existing target is never replaced.
class NewFile {
public:
    explicit NewFile(const QString& target) : Target(target)
    {
        Temp.setFileTemplate(QFileInfo(target).dir().filePath(QStringLiteral(".demo-workbook-XXXXXX")));
        Opened = Temp.open();
        Temp.close();
    }
    bool Opened = false;
    QString TempPath() const { return Temp.fileName(); }
    // QFile::rename refuses a name that exists, so a file that appeared
    // meanwhile is kept too.
    bool Commit()
    {
        // A temporary file is the owner's only; a workbook is not.
        QFile::setPermissions(Temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!QFile::rename(Temp.fileName(), Target))
            return false;
        Temp.setAutoRemove(false);
        return true;
    }

private:
    QString Target;
    QTemporaryFile Temp;
};

// Covered cells of a merged range read empty, as a spreadsheet keeps them.
bool MergeCells(const QString& path, const QStringList& ranges)
{
    QByteArray sheet = ReadZipEntry(path, "xl/worksheets/sheet1.xml");
    const qsizetype end = sheet.indexOf("</sheetData>");
    if (end < 0)
        return false;
    QByteArray merges = "<mergeCells count=\"" + QByteArray::number(ranges.size()) + "\">";
    for (const QString& r : ranges)
        merges += "<mergeCell ref=\"" + r.toLatin1() + "\"/>";
    merges += "</mergeCells>";
    sheet.insert(end + qsizetype(sizeof("</sheetData>") - 1), merges);
    return WriteZipEntry(path, "xl/worksheets/sheet1.xml", sheet);
}

const char* const kDate = "yyyy-mm-dd";

struct NewAthlete {
    const char* name;
    const char* gender;
    int year, month, day;
    const char* unit;
    const char* sport;
    const char* idcard17;
    const char* coach;
    const char* nation;
    const char* parent;
    const char* phone;
};

// Titles in row 2 under a caption without a title word; ten athletes, of
// whom one is registered already and one has the identity number typed
// as a number, so that its last digits are lost; a merged unit cell.
// The seed's athlete A00007, registered already.
const int kRegisteredRow = 7;
// Typed without a leading quote: the spreadsheet kept 15 digits.
const int kNumberRow = 8;
// This row and the next share one unit cell.
const int kMergedRow = 5;

bool WriteRegistrationList(const QString& path)
{
    const NewAthlete athletes[] = {
        {"周子涵", "男", 2010, 3, 15, "示范市体育运动学校", "田径", "32010220100315183", "李卫东", "汉族", "周建华", "13912340001"},
        {"吴雨桐", "女", 2011, 7, 2, "示范市体育运动学校", "游泳", "32010220110702262", "张海波", "汉族", "吴海", "13912340002"},
        {"郑浩然", "男", 2009, 11, 20, "示范县体育局", "篮球", "32010420091120151", "王永刚", "回族", "郑立", "13912340003"},
        {"孙可馨", "女", 2012, 1, 8, "示范县体育局", "乒乓球", "32010420120108224", "王永刚", "汉族", "孙强", "13912340004"},
        {"黎岚", "女", 2012, 1, 1, "示范县体育局", "乒乓球", nullptr, "", "汉族", "", ""},
        {"冯思远", "男", 2010, 9, 30, "示范市第一中学", "田径", "32010520100930371", "李卫东", "汉族", "冯刚", "13912340006"},
        {"陈一诺", "女", 2011, 5, 18, "示范市第一中学", "游泳", "32010520110518402", "张海波", "满族", "陈伟", "13912340007"},
        {"林子墨", "男", 2009, 4, 6, "示范市体育运动学校", "篮球", "32010620090406513", "赵立新", "汉族", "林峰", "13912340008"},
        {"何欣怡", "女", 2013, 2, 14, "示范市体育运动学校", "田径", "32010620130214628", "李卫东", "汉族", "何军", "13912340009"},
        {"罗俊熙", "男", 2010, 12, 1, "示范市第一中学", "乒乓球", "32010720101201735", "赵立新", "壮族", "罗斌", "13912340010"},
    };
    NewFile file(path);
    if (!file.Opened)
        return false;
    {
        XlsxMaker book(file.TempPath());
        book.Text(1, 1, u("2026年度运动员注册名单"));
        book.Row(2, {"姓名", "性别", "出生日期", "单位", "项目", "身份证号", "教练", "民族", "家长姓名", "联系电话", "备注"});
        int row = 3;
        for (const NewAthlete& a : athletes) {
            book.Text(row, 1, u(a.name)).Text(row, 2, u(a.gender));
            book.Number(row, 3, DateSerial(a.year, a.month, a.day), kDate);
            book.Text(row, 5, u(a.sport));
            const QString idcard = a.idcard17 ? WithCheckDigit(a.idcard17) : QStringLiteral("11010120120917000X");
            if (row == kNumberRow)
                book.Number(row, 6, idcard.toDouble());
            else
                book.Text(row, 6, idcard);
            if (row != kMergedRow + 1)
                book.Text(row, 4, u(a.unit));
            for (auto [column, text] : {std::pair{7, a.coach}, {8, a.nation}, {9, a.parent}, {10, a.phone}})
                if (*text)
                    book.Text(row, column, u(text));
            ++row;
        }
        book.Text(kNumberRow, 11, u("身份证号录成了数值"));
        book.Text(kRegisteredRow, 11, u("已登记的运动员"));
        if (!book.Close())
            return false;
    }
    const QString merged = QStringLiteral("D%1:D%2").arg(kMergedRow).arg(kMergedRow + 1);
    return MergeCells(file.TempPath(), {merged}) && file.Commit();
}

// Athletes entered straight into the camp: the camp-entry mode registers
// each row (with the camp's flag for a training base), so an athlete the
// demo holds already is refused: the last row, entered a second time.
bool WriteCampList(const QString& path)
{
    struct CampAthlete {
        const char* name;
        const char* gender;
        const char* unit;
        const char* sport;
        const char* idcard17;
    };
    const CampAthlete athletes[] = {
        {"许嘉怡", "女", "示范县体育局", "游泳", "32010920110923128"},
        {"邓文博", "男", "示范市第一中学", "篮球", "32010920100611233"},
        {"彭雨萱", "女", "示范市体育运动学校", "乒乓球", "32011020120229346"},
    };
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    book.Text(1, 1, u("2026年度冬季集训新增名单"));
    book.Row(2, {"姓名", "性别", "单位", "项目", "身份证号", "集训开始", "集训截止", "备注"});
    int row = 3;
    for (const CampAthlete& a : athletes) {
        book.Row(row, {a.name, a.gender, a.unit, a.sport});
        book.Text(row, 5, WithCheckDigit(a.idcard17));
        book.Number(row, 6, DateSerial(2026, 12, 1), kDate).Number(row, 7, DateSerial(2027, 1, 31), kDate);
        ++row;
    }
    const CampAthlete& again = athletes[0];
    book.Row(row, {again.name, again.gender, again.unit, again.sport});
    book.Text(row, 5, WithCheckDigit(again.idcard17));
    book.Number(row, 6, DateSerial(2026, 12, 1), kDate).Number(row, 7, DateSerial(2027, 1, 31), kDate);
    book.Text(row, 8, u("重复录入"));
    return book.Close() && file.Commit();
}

bool WriteWithdrawalList(const QString& path)
{
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    book.Row(1, {"姓名", "单位", "项目", "身份证号", "备注"});
    // The seed's athletes A00011 and A00012.
    book.Row(2, {"田艺涵", "示范市第一中学", "乒乓球", "110101200602140005", "退役"});
    book.Row(3, {"汪昊", "示范市体育运动学校", "田径", "110101200703230018", "退训"});
    // No demo athlete holds this number: the server refuses the row.
    book.Row(4, {"赵晓东", "示范县体育局", "篮球", "", "退训"}).Text(4, 4, WithCheckDigit("32010819990101001"));
    return book.Close() && file.Commit();
}

// Athletes of the demo register (demo_athlete.sql), declared this year; the
// registration office's lists name them by identity number.
struct Registered {
    const char* name;
    const char* unit;
    const char* sport;
    const char* idcard;
};

// A last row of each list names no athlete of the demo: the server refuses it.
struct Unknown {
    const char* name;
    const char* unit;
    const char* sport;
    const char* idcard17;
};

bool WriteCardNumberList(const QString& path)
{
    const Registered athletes[] = {
        {"郝浩宇", "示范市第一中学", "篮球", "110101200703170019"},
        {"蒋诗涵", "示范市体育运动学校", "乒乓球", "110101200804220003"},
        {"薛俊宇", "示范县体育局", "田径", "110101200905300010"},
    };
    const Unknown unknown{"马晓明", "示范县体育局", "游泳", "32010819980505002"};
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    // No caption above the titles: one title word ("卡号" in it) makes a row the title row.
    book.Row(1, {"序号", "姓名", "单位", "项目", "身份证号", "卡号"});
    int row = 2;
    for (const Registered& a : athletes) {
        book.Number(row, 1, row - 1).Row(row, {a.name, a.unit, a.sport, a.idcard}, 2);
        book.Text(row, 6, QStringLiteral("ZJ2026%1").arg(row - 1, 4, 10, QLatin1Char('0')));
        ++row;
    }
    book.Number(row, 1, row - 1).Row(row, {unknown.name, unknown.unit, unknown.sport}, 2);
    book.Text(row, 5, WithCheckDigit(unknown.idcard17)).Text(row, 6, QStringLiteral("ZJ20269999"));
    return book.Close() && file.Commit();
}

bool WriteNationalRegistrationList(const QString& path)
{
    const Registered athletes[] = {
        {"汪昊", "示范市体育运动学校", "田径", "110101200703230018"},
        {"龙清妍", "示范县体育局", "游泳", "110101200804280006"},
        {"汤承泽", "示范市第一中学", "篮球", "110101200906050017"},
    };
    const Unknown unknown{"钱思远", "示范市第一中学", "篮球", "32010819990303004"};
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    book.Row(1, {"姓名", "项目", "身份证号", "全国注册号", "协议起始时间", "协议截止时间", "备注"});
    int row = 2;
    for (const Registered& a : athletes) {
        book.Row(row, {a.name, a.sport, a.idcard});
        book.Text(row, 4, QStringLiteral("QG2026%1").arg(row - 1, 4, 10, QLatin1Char('0')));
        book.Number(row, 5, DateSerial(2026, 1, 1), kDate).Number(row, 6, DateSerial(2029, 12, 31), kDate);
        ++row;
    }
    book.Row(row, {unknown.name, unknown.sport}).Text(row, 3, WithCheckDigit(unknown.idcard17));
    book.Text(row, 4, QStringLiteral("QG20269999"));
    book.Number(row, 5, DateSerial(2026, 1, 1), kDate).Number(row, 6, DateSerial(2029, 12, 31), kDate);
    return book.Close() && file.Commit();
}

// Results as the collectors write them: "2009年" is sent as 2009.
bool WriteBoneAgeList(const QString& path)
{
    const Registered athletes[] = {
        {"蔡鹏飞", "示范县体育局", "篮球", "110101200703290037"},
        {"谢思琪", "示范市第一中学", "乒乓球", "110101200805040020"},
        {"姚泽宇", "示范市体育运动学校", "田径", "110101200906110032"},
    };
    const char* const results[] = {"2008年", "2009年", "2010"};
    const Unknown unknown{"孙一帆", "示范市体育运动学校", "田径", "32010819970707006"};
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    book.Text(1, 1, u("2026年度骨龄检测结果名单"));
    book.Row(2, {"序号", "姓名", "性别", "身份证号", "骨龄结果", "备注"});
    int row = 3;
    for (const Registered& a : athletes) {
        book.Number(row, 1, row - 2).Row(row, {a.name, "男", a.idcard, results[row - 3]}, 2);
        ++row;
    }
    book.Number(row, 1, row - 2).Row(row, {unknown.name, "男"}, 2).Text(row, 4, WithCheckDigit(unknown.idcard17));
    book.Text(row, 5, u("2011年"));
    return book.Close() && file.Commit();
}

// A passing list: no result column, every row passes.
bool WriteCultureList(const QString& path)
{
    const Registered athletes[] = {
        {"杨弘文", "示范市第一中学", "田径", "11010120070404003X"},
        {"董慧敏", "示范市体育运动学校", "游泳", "11010120080510002X"},
        {"严鹏", "示范县体育局", "篮球", "110101200906170035"},
        {"贾雨欣", "示范县体育局", "游泳", "110101201210050021"},
    };
    const Unknown unknown{"周文静", "示范市第一中学", "游泳", "32010820000909008"};
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    book.Text(1, 1, u("2026年度文化测试合格名单"));
    book.Row(2, {"序号", "姓名", "学校", "身份证号", "备注"});
    int row = 3;
    for (const Registered& a : athletes) {
        book.Number(row, 1, row - 2).Row(row, {a.name, a.unit, a.idcard}, 2);
        ++row;
    }
    book.Number(row, 1, row - 2).Row(row, {unknown.name, unknown.unit}, 2).Text(row, 4, WithCheckDigit(unknown.idcard17));
    return book.Close() && file.Commit();
}

// The demo game's 田径 (its SportEnroll), kind "不符合参赛资格". A black list
// may name anyone, so the server refuses no unknown number here: the row it
// refuses names an athlete a second time, who is on the list by then.
bool WriteBlackList(const QString& path)
{
    const Registered athletes[] = {
        {"薛俊宇", "示范县体育局", "田径", "110101200905300010"},
        {"姚泽宇", "示范市体育运动学校", "田径", "110101200906110032"},
        {"徐诚", "示范市第一中学", "田径", "110101200906230050"},
        {"薛俊宇", "示范县体育局", "田径", "110101200905300010"},
    };
    NewFile file(path);
    if (!file.Opened)
        return false;
    XlsxMaker book(file.TempPath());
    book.Row(1, {"姓名", "性别", "单位", "身份证号", "备注"});
    int row = 2;
    for (const Registered& a : athletes) {
        book.Row(row, {a.name, "男", a.unit, a.idcard, "参赛年龄不符"});
        ++row;
    }
    return book.Close() && file.Commit();
}

bool CopyWhole(const QString& from, const QString& path)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    NewFile file(path);
    QFile out(file.TempPath());
    if (!file.Opened || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = source.readAll();
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    return written && file.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_demo_workbooks <folder> <source folder>\n");
        return 2;
    }
    const QDir folder(args.at(1));
    const QDir source(args.at(2));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_demo_workbooks: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    struct Made {
        const char* name;
        std::function<bool(const QString&)> write;
    };
    const Made made[] = {
        {"运动员注册名单.xlsx", WriteRegistrationList},
        {"运动员新增集训名单.xlsx", WriteCampList},
        {"运动员退训名单.xlsx", WriteWithdrawalList},
        {"运动员注册名单.xls",
         [&](const QString& path) { return CopyWhole(source.filePath(QStringLiteral("运动员注册名单.xls")), path); }},
        {"制证卡号清单.xlsx", WriteCardNumberList},
        {"全国注册名单.xlsx", WriteNationalRegistrationList},
        {"骨龄结果名单.xlsx", WriteBoneAgeList},
        {"文化测试合格名单.xlsx", WriteCultureList},
        {"体能测试结果表.xls",
         [&](const QString& path) { return CopyWhole(source.filePath(QString::fromUtf8("体能测试结果表.xls")), path); }},
        {"田径参赛资格黑名单.xlsx", WriteBlackList},
    };
    int failed = 0;
    for (const Made& m : made) {
        const QString path = folder.filePath(QString::fromUtf8(m.name));
        if (QFileInfo::exists(path))
            continue;
        if (!m.write(path)) {
            std::fprintf(stderr, "make_demo_workbooks: %s was not written\n", qPrintable(path));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
