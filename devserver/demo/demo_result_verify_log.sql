-- The verification log keeps the registration year of each check.
alter table tbAthlete_VerifyLog add column EnrollYear text default '';
