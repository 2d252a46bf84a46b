# The controls the pages share: the date edit that may be empty, the combo
# edit, the item list view, the column that scrolls only downwards and the
# paced drawing of a batch's progress.
target_sources(client_lib PRIVATE
  frames/OptionalDateEdit.h frames/OptionalDateEdit.cpp
  frames/ComboEdit.h frames/ComboEdit.cpp
  frames/ItemListView.h frames/ItemListView.cpp
  frames/DownScrollBox.h frames/DownScrollBox.cpp
  frames/ResizeGuard.h
  frames/PacedRepaint.h frames/PacedRepaint.cpp)
