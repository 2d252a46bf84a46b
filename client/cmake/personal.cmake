# Client units of the personal area.
target_sources(client_lib PRIVATE UForm_Personal_Panels.cpp UForm_Personal_Registration.cpp UForm_Personal_Links.cpp
                                  UForm_Personal_Account.cpp UForm_Personal_Switch.cpp)
