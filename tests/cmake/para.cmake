# Tests of the parameter page.
quorvane_client_test(test_para
  client/para/test_para_shell.cpp
  client/para/test_para_binding.cpp
  client/para/test_para_rules.cpp
  client/para/test_para_years.cpp
  client/para/test_para_judges.cpp
  client/para/test_para_teams.cpp
  client/para/test_para_scores.cpp
  client/para/test_para_judge_demo.cpp
  client/para/test_para_demo.cpp
  client/para/test_para_sports.cpp
  client/para/test_para_rules_demo.cpp
  client/para/test_para_sport_record.cpp
  client/para/test_para_documents.cpp
)
