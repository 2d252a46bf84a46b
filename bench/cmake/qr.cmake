# Benchmarks of the qr area: quorvane_bench(<name> <file>) and target_link_libraries(<name> PRIVATE client_lib).
