# Tests of the trees area.
quorvane_client_test(test_trees
  client/datamodule/test_trees_build.cpp
  client/datamodule/test_trees_entry.cpp
  client/datamodule/test_trees_para.cpp
  client/datamodule/test_trees_checks.cpp
  client/datamodule/test_trees_demo.cpp
)
