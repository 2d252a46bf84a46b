// The workbook import a dropped file's name chooses, by a page's rules.
#include "WorkbookImportChoice.h"

#include <QFileInfo>

#include <algorithm>

TWorkbookImportRule::TWorkbookImportRule(std::initializer_list<std::initializer_list<const char*>> groups,
                                         WorkbookImport import)
    : Import(import)
{
    for (const auto& group : groups) {
        std::vector<QString> words;
        for (const char* word : group)
            words.push_back(QString::fromUtf8(word));
        Groups.push_back(std::move(words));
    }
}

bool TWorkbookImportRule::HoldsFor(const QString& fileName) const
{
    return std::all_of(Groups.begin(), Groups.end(), [&](const std::vector<QString>& words) {
        return std::any_of(words.begin(), words.end(), [&](const QString& w) { return fileName.contains(w); });
    });
}

namespace WorkbookImportChoice {

namespace {

const TWorkbookImportRule& cardNumbersRule()
{
    static const TWorkbookImportRule rule({{"制证", "注册证"}, {"卡号"}}, WorkbookImport::CardNumbers);
    return rule;
}
const TWorkbookImportRule& nationalRegistrationRule()
{
    static const TWorkbookImportRule rule({{"全国"}, {"注册"}, {"名单"}}, WorkbookImport::NationalRegistration);
    return rule;
}
const TWorkbookImportRule& boneAgeRule()
{
    static const TWorkbookImportRule rule({{"骨龄"}, {"结果", "检测"}, {"名单", "清单", "表"}}, WorkbookImport::BoneAge);
    return rule;
}
const TWorkbookImportRule& athleteRegistrationRule()
{
    static const TWorkbookImportRule rule({{"运动员"}, {"注册"}, {"名单"}}, WorkbookImport::AthleteRegistration);
    return rule;
}
const TWorkbookImportRule& cultureResultsRule()
{
    static const TWorkbookImportRule rule({{"文化"}, {"测试", "考试"}, {"名单", "清单", "表"}},
                                          WorkbookImport::CultureResults);
    return rule;
}
const TWorkbookImportRule& fitnessResultsRule()
{
    static const TWorkbookImportRule rule({{"测试"}, {"体能", "素质"}, {"名单", "清单", "表"}},
                                          WorkbookImport::FitnessResults);
    return rule;
}

}  // namespace

const TWorkbookImportRules& AthletePageRules()
{
    static const TWorkbookImportRules rules{cardNumbersRule(),         nationalRegistrationRule(), boneAgeRule(),
                                            athleteRegistrationRule(), cultureResultsRule(),       fitnessResultsRule()};
    return rules;
}

const TWorkbookImportRules& StatisticsPageRules()
{
    static const TWorkbookImportRules rules{cardNumbersRule(), nationalRegistrationRule(), boneAgeRule(),
                                            cultureResultsRule(), fitnessResultsRule()};
    return rules;
}

WorkbookImport Choose(const QString& path, const TWorkbookImportRules& rules)
{
    // Only the file's own name counts: a folder called "全国注册名单" must
    // not send every workbook in it to one import and its server writes.
    const QString name = QFileInfo(path).fileName();
    for (const TWorkbookImportRule& rule : rules)
        if (rule.HoldsFor(name))
            return rule.Import;
    return WorkbookImport::None;
}

}  // namespace WorkbookImportChoice
