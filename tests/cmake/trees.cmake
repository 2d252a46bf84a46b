# Tests of the trees area.
quorvane_client_test(test_trees
  client/test_trees_build.cpp
  client/test_trees_entry.cpp
  client/test_trees_para.cpp
  client/test_trees_checks.cpp
  client/test_trees_demo.cpp
)
target_compile_definitions(test_trees PRIVATE DEMO_DIR="${CMAKE_SOURCE_DIR}/devserver/demo")
