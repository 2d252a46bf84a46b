# Client units of the personal area.
target_sources(client_lib PRIVATE personal/UForm_Personal_Panels.cpp personal/UForm_Personal_Registration.cpp personal/UForm_Personal_Links.cpp
                                  personal/UForm_Personal_Account.cpp personal/UForm_Personal_Switch.cpp)
