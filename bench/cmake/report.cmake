# Benchmarks of the report engine.
quorvane_bench(bench_report_rows bench_report_rows.cpp)
# The report window opened through the library's own entry, the paper against
# the stand-in, driven by input events.
target_link_libraries(bench_report_rows PRIVATE tabulon_module devserver_lib Qt6::Test)
# The report window runs in the client's process, under its allocator settings.
target_include_directories(bench_report_rows PRIVATE ${CMAKE_SOURCE_DIR}/client)
find_package(Qt6 REQUIRED COMPONENTS Pdf)
quorvane_bench(bench_report_pdf bench_report_pdf.cpp)
target_link_libraries(bench_report_pdf PRIVATE report_engine Qt6::Pdf)
# The peers' script, run from the source tree.
target_compile_definitions(bench_report_pdf PRIVATE REPORT_PDF_PEERS="${CMAKE_CURRENT_SOURCE_DIR}/report_pdf_peers.py")
quorvane_bench(bench_report_office bench_report_office.cpp)
target_link_libraries(bench_report_office PRIVATE report_engine)
quorvane_bench(bench_report_interface bench_report_interface.cpp)
target_link_libraries(bench_report_interface PRIVATE tabulon_module)
# On-site documents and the athlete list of a sport, built and exported
# through the library's exports against the stand-in.
quorvane_bench(bench_report_onsite bench_report_onsite.cpp bench_report_onsite_lists.cpp)
target_link_libraries(bench_report_onsite PRIVATE tabulon_module)
target_link_libraries(bench_report_onsite PRIVATE devserver_lib Qt6::Pdf)
# The entry lists per delegation and the entry form of a sport, built and
# exported against the stand-in with the demo's data.
quorvane_bench(bench_report_entrylists bench_report_entrylists.cpp)
target_link_libraries(bench_report_entrylists PRIVATE tabulon_module devserver_lib Qt6::Pdf)
# The coach and judge lists of 5,000 and 10,000 staff, built and exported as
# the PDF export runs them, against the stand-in.
quorvane_bench(bench_report_registration bench_report_registration.cpp)
target_link_libraries(bench_report_registration PRIVATE tabulon_module devserver_lib)
# The user operation log of 10,000 and 20,000 rows to PDF and one drill-down
# click listing 5,000 and 10,000 operations, against the stand-in.
quorvane_bench(bench_report_personal bench_report_personal.cpp)
target_link_libraries(bench_report_personal PRIVATE tabulon_module devserver_lib)
# The order book of a sport of 1,500 and 3,000 athletes with its contact
# list, built and exported as the GameList export runs it, against the
# stand-in with the demo's data.
quorvane_bench(bench_report_orderbook bench_report_orderbook.cpp)
target_link_libraries(bench_report_orderbook PRIVATE tabulon_module devserver_lib Qt6::Pdf)
# The standard athlete list and the incomplete list of 5,000 and 10,000
# athletes, exported to PDF through the library's exports against the
# stand-in with the demo's data.
quorvane_bench(bench_report_athletelist bench_report_athletelist.cpp)
target_link_libraries(bench_report_athletelist PRIVATE tabulon_module devserver_lib Qt6::Pdf)
