# Benchmarks of the grid area: quorvane_bench(<name> <file>) and target_link_libraries(<name> PRIVATE client_lib).
