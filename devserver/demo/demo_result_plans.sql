-- Coach plan documents of the sports school: plans, summaries and meeting
-- records of its coaches by month, with the remarks of the research,
-- medical and team staff (remark texts as the client sends them: Base64 of
-- code-page-936 lines). Content holds the document itself in Base64.
create table if not exists Info_Coach_Plans (
  DocID integer primary key autoincrement,
  OrgID text not null, SchoolID text, StaffID text, GroupName text,
  DocType text, DocTypeInt integer, DocClass integer, PlanYear text, PlanMonth text, PlanDate text,
  PageNo integer default 0, DocName text, FileName text, DocStatus integer default 0,
  DocTime text, DocSize text, Content text default '',
  Technical_Remark text default '', Technical_Staff text default '', Technical_StaffID text default '',
  Technical_Time text default '',
  Medical_Remark text default '', Medical_Staff text default '', Medical_StaffID text default '',
  Medical_Time text default '',
  Manage_Remark text default '', Manage_Staff text default '', Manage_StaffID text default '',
  Manage_Time text default ''
);
