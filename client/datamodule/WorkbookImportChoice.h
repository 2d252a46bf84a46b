#pragma once
// The workbook import a dropped file's name chooses, by a page's rules.

#include <QString>

#include <initializer_list>
#include <vector>

enum class WorkbookImport { None, CardNumbers, NationalRegistration, BoneAge, AthleteRegistration, CultureResults,
                            FitnessResults };

// One rule of a page: every group needs one of its words in the file name.
struct TWorkbookImportRule {
    std::vector<std::vector<QString>> Groups;
    WorkbookImport Import = WorkbookImport::None;

    TWorkbookImportRule(std::initializer_list<std::initializer_list<const char*>> groups, WorkbookImport import);
    bool HoldsFor(const QString& fileName) const;
};

using TWorkbookImportRules = std::vector<TWorkbookImportRule>;

namespace WorkbookImportChoice {

// The athlete page's six rules, in the order they are tried.
const TWorkbookImportRules& AthletePageRules();
// The statistics page's five: the athlete page's without its registration rule.
const TWorkbookImportRules& StatisticsPageRules();

// The first rule that holds for the file's own name (its folders do not
// count); None when no rule holds.
WorkbookImport Choose(const QString& path, const TWorkbookImportRules& rules);

}  // namespace WorkbookImportChoice
