# The older report library: a coach's annual plan with its Word file, and a
# rows table through the export against the window's own call.
quorvane_bench(bench_folioset bench_folioset.cpp)
target_link_libraries(bench_folioset PRIVATE folioset_module devserver_lib)
# Its seed is the demo's, read from the copy beside the program.
add_dependencies(bench_folioset devserver_demo)
