// An outside host of the older report library: libFolioset.so loaded by its
// file name, its exports resolved from the header's list and used once
// against the stand-in.
#include "VrsTestSupport.h"

#include "CodePage.h"
#include "Folioset_Exports.h"
#include "LibraryLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

namespace {

// Turns each entry of the header's export list into its quoted name and drops the entry's other
// arguments. The resolve macro in SetUp runs over the same list, so names and function pointers
// stay in step.
#define FOLIOSET_HOST_NAME(name, ...) #name,
const char* const kFoliosetNames[] = {FOLIOSET_EXPORTS(FOLIOSET_HOST_NAME)};

// The defined global and weak functions of a shared object's dynamic
// symbol table.
std::set<std::string> DefinedDynamicFunctions(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty set, which the export test then reports as every expected
    // name missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const char* base = bytes.constData();
    // Size, magic bytes and the 64-bit class are checked before the bytes are read through the
    // Elf64 structures.
    if (bytes.size() < static_cast<qsizetype>(sizeof(Elf64_Ehdr)) || std::memcmp(base, ELFMAG, SELFMAG) != 0
        || base[EI_CLASS] != ELFCLASS64)
        return {};
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(base);
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(base + header->e_shoff);
    std::set<std::string> out;
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        // For a dynamic symbol table, sh_link is the index of the section with its strings;
        // st_name is an offset into that section.
        const Elf64_Shdr& names = sections[sections[i].sh_link];
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(base + sections[i].sh_offset);
        const std::size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
        for (std::size_t s = 0; s < count; ++s) {
            const Elf64_Sym& sym = symbols[s];
            const int bind = ELF64_ST_BIND(sym.st_info);
            // Functions the library imports stand in the same table with SHN_UNDEF, so they must
            // be left out to get only what it defines itself.
            if (ELF64_ST_TYPE(sym.st_info) == STT_FUNC && sym.st_shndx != SHN_UNDEF
                && (bind == STB_GLOBAL || bind == STB_WEAK))
                out.insert(base + names.sh_offset + sym.st_name);
        }
    }
    return out;
}

}  // namespace

class FoliosetHost : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        library = LibraryLoader::Load(QStringLiteral("Folioset"));
        // A failed assertion here ends SetUp before entries is filled. GoogleTest then skips the
        // test body but still calls TearDown.
        ASSERT_TRUE(library) << "libFolioset.so";
        QLibrary* lib = library.get();
// The pointer type comes from the member itself, so each cast follows the declaration in
// FoliosetEntries. A name that is not found gives a null pointer.
#define FOLIOSET_HOST_RESOLVE(name, ...) \
    entries.name = reinterpret_cast<decltype(entries.name)>(lib->resolve(#name));
        FOLIOSET_EXPORTS(FOLIOSET_HOST_RESOLVE)
#undef FOLIOSET_HOST_RESOLVE
    }
    void TearDown() override
    {
        // The library is tested first, so entries is not read when loading failed.
        if (library && entries.ReportQuitForm)
            entries.ReportQuitForm();
        // Objects released with deleteLater() wait for an event loop, which these tests don't run;
        // this call deletes them before the base class is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibraryLoader::UseFolder(QString());
        VrsTest::TearDown();
    }
    // Where the tests look for saved reports; it must agree with the folder the library writes to.
    static QString reportFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/myReport");
    }
    std::unique_ptr<QLibrary> library;
    FoliosetEntries entries;
};

TEST_F(FoliosetHost, ExportsExactlyTheNamesOfItsHeader)
{
    ASSERT_EQ(std::size(kFoliosetNames), 67u);
    std::set<std::string> expected;
    for (const char* name : kFoliosetNames) {
        expected.insert(name);
        EXPECT_TRUE(library->resolve(name)) << name;
    }
    // The list has 67 entries, and a set of the same size proves that no name stands in it twice.
    EXPECT_EQ(expected.size(), 67u);
    const std::set<std::string> defined = DefinedDynamicFunctions(library->fileName());
    std::vector<std::string> extra, missing;
    // The two differences catch extra exports and missing ones separately. set_difference needs
    // sorted input, which std::set provides.
    std::set_difference(defined.begin(), defined.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), defined.begin(), defined.end(),
                        std::back_inserter(missing));
    EXPECT_TRUE(extra.empty()) << extra.size() << " more, first " << (extra.empty() ? "" : extra.front());
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing.front());
    EXPECT_STREQ(entries.ReportGetDLLVersion(), "1.3.2024.0301");
}

TEST_F(FoliosetHost, OneUseAgainstTheStandIn)
{
    // Clears files of an earlier run, which could otherwise satisfy the size checks below.
    QDir(reportFolder()).removeRecursively();
    entries.ReportSetOrgServer(AnsiText(host()), portText(devserver::Role::Org).toInt());
    entries.ReportSetUserID("DEMO01", "host", "");
    entries.ReportShowForm();

    // The rows come as JSON; the keys u and n in the field list pair up with the headings 单位 and
    // 姓名.
    entries.StandardTableArray(R"([{"u":"东城","n":"张三"},{"u":"西城","n":"李四"}])", "u;n",
                               AnsiText(QStringLiteral("单位;姓名")), "40KC;40C", "",
                               AnsiText(QStringLiteral("名单")), "", "", 0, 0, 0);
    // The print title becomes the file name, so it has to be set before saving.
    entries.ReportSetPrnTitle(AnsiText(QStringLiteral("主机名单")));
    entries.ReportSaveToPDF();
    const QString pdf = QDir(reportFolder()).filePath(QStringLiteral("主机名单.pdf"));
    // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing and an
    // empty file.
    EXPECT_GT(QFileInfo(pdf).size(), 0) << QDir(reportFolder()).entryList().join('|').toStdString();

    entries.InitNewPaper(AnsiText(QStringLiteral("通知")));
    entries.AddTextLineToPaper(AnsiText(QStringLiteral("通知正文")), 0, 0);
    entries.FinishReport();
    entries.ReportSetPrnTitle(AnsiText(QStringLiteral("主机通知")));
    entries.ReportSaveToDoc();
    const QString docx = QDir(reportFolder()).filePath(QStringLiteral("主机通知.docx"));
    EXPECT_GT(QFileInfo(docx).size(), 0) << docx.toStdString();
    // The table went out without a query; nothing the host built asked the
    // server for SQL.
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());

    // Quits the form and has its pending deletions carried out before showing it again, to check
    // that the library can be used anew in the same process.
    entries.ReportQuitForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    entries.ReportShowForm();
    entries.StandardTable("select fUnitName from Info_Unit where OrgID='DEMO01'", "fUnitName",
                          AnsiText(QStringLiteral("单位")), "60C", "", AnsiText(QStringLiteral("单位表")), "", "", 0,
                          0, 0);
    // The log was empty up to here, so the single request is the one for this table.
    EXPECT_EQ(server().requests("APP_Open_Sql").size(), 1u);
}
