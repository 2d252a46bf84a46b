# Benchmarks of the registration statistics page.
