# Tests of the parameter page.
quorvane_client_test(test_para
  client/para/test_para_shell.cpp
  client/para/test_para_binding.cpp
  client/para/test_para_rules.cpp
  client/para/test_para_years.cpp
  client/para/test_para_demo.cpp
  client/para/test_para_units.cpp
  client/para/test_para_addons.cpp
  client/para/test_para_sports.cpp
  client/para/test_para_subunits.cpp
)
