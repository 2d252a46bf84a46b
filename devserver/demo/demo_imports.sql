-- The registration office's workbook imports: the register keeps the number
-- of the registration card a card list gives. The national registration,
-- its agreement dates and the competition age have their columns already.
alter table tbAthlete_Info add column CardNo text default '';
