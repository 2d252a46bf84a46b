# The controls the pages share: the date edit that may be empty, the combo
# edit and the item list view.
target_sources(client_lib PRIVATE
  frames/OptionalDateEdit.h frames/OptionalDateEdit.cpp
  frames/ComboEdit.h frames/ComboEdit.cpp
  frames/ItemListView.h frames/ItemListView.cpp)
