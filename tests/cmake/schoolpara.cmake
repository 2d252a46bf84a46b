# Tests of the sports-school parameter page.
quorvane_client_test(test_schoolpara
  client/schoolpara/test_schoolpara_schools.cpp
  client/schoolpara/test_schoolpara_details.cpp
  client/schoolpara/test_schoolpara_lists.cpp
  client/schoolpara/test_schoolpara_adds.cpp
  client/schoolpara/test_schoolpara_deletes.cpp
  client/schoolpara/test_schoolpara_from_athletes.cpp
)
add_dependencies(test_schoolpara devserver_demo)
