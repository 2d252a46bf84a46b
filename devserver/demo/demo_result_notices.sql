-- Notices and common documents of the demo organisation (Interface_Notice_Function).
-- Scope is the unit a list asks for ("本机构", a unit's name or a school id);
-- FuncMode 0 holds notices, 1 common documents and templates; Content is the
-- file as Base64; ReadTimes counts every download, Info_Notice_Reads those of
-- each user (a notice a user downloaded counts as read by them).
create table if not exists Info_Notice_Docs (
  DocID integer primary key autoincrement,
  OrgID text not null,
  Scope text not null default '本机构',
  FuncMode integer not null default 0,
  DocName text not null,
  DocType text,
  DocUnit text,
  UploadTime text,
  DocSize integer default 0,
  DocStatus integer default 1,
  ReadTimes integer default 0,
  Content text default '',
  UploaderID text
);

create table if not exists Info_Notice_Reads (
  DocID integer not null,
  UserID text not null,
  ReadTimes integer default 0,
  primary key (DocID, UserID)
);

insert or ignore into Info_Notice_Docs (DocID, OrgID, Scope, FuncMode, DocName, DocType, DocUnit, UploadTime, ReadTimes, UploaderID) values
  (1, 'DEMO01', '本机构', 0, '关于举办示范市青少年田径锦标赛的通知.pdf', 'PDF文档', '示范市体育局', '2024-03-01 09:30:00', 12, '13800000001'),
  (2, 'DEMO01', '本机构', 0, '关于做好2024年度运动员注册工作的通知.pdf', 'PDF文档', '示范市体育局', '2024-02-20 14:10:00', 27, '13800000001'),
  (3, 'DEMO01', '本机构', 0, '关于开展青少年体育夏令营报名工作的通知.pdf', 'PDF文档', '示范市体育局', '2024-04-08 10:05:00', 3, '13800000001'),
  (4, 'DEMO01', '本机构', 1, '运动员注册申请表.pdf', 'PDF文档', '示范市体育局', '2024-01-15 08:40:00', 41, '13800000001'),
  (5, 'DEMO01', '本机构', 1, '竞赛报名表填写说明.pdf', 'PDF文档', '示范市体育局', '2024-02-02 16:20:00', 18, '13800000001'),
  (6, 'DEMO01', '本机构', 1, '参赛安全承诺书.pdf', 'PDF文档', '示范市体育局', '2024-03-12 11:00:00', 6, '13800000001');

-- A small one-page PDF, shared by the seeded documents.
update Info_Notice_Docs set Content =
  'JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUg'
  || 'L1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAg'
  || 'UiAvTWVkaWFCb3ggWzAgMCA1OTUgODQyXSAvUmVzb3VyY2VzIDw8IC9Gb250IDw8IC9GMSA0IDAgUiAvRjIgOCAwIFIgPj4gPj4g'
  || 'L0NvbnRlbnRzIDUgMCBSID4+CmVuZG9iago0IDAgb2JqCjw8IC9UeXBlIC9Gb250IC9TdWJ0eXBlIC9UeXBlMCAvQmFzZUZvbnQg'
  || 'L1NUU29uZy1MaWdodCAvRW5jb2RpbmcgL1VuaUdCLVVDUzItSCAvRGVzY2VuZGFudEZvbnRzIFs2IDAgUl0gPj4KZW5kb2JqCjUg'
  || 'MCBvYmoKPDwgL0xlbmd0aCAyOTUgPj4Kc3RyZWFtCkJUIC9GMSAxOCBUZiA2MCA3NzAgVGQgPDUxNzM0RThFNEUzRTUyOUU3OTNB'
  || 'ODMwMzVFMDI5NzUyNUMxMTVFNzQ3NTMwNUY4NDk1MjY2ODA3OEQ1Qjc2ODQ5MDFBNzdFNT4gVGogMCAtMzYgVGQgL0YxIDEyIFRm'
  || 'IDw3OTNBODMwMzY1NzA2MzZFRkYxQTU0MDQ1M0MyOEQ1QjUzNTU0RjREOEJGNzRFOEU2MkE1NTQwRDYyMkE2QjYyNjVFNTUyNEQ1'
  || 'QjhDNjIxMDdGNTE0RTBBNjJBNTU0MEQzMDAyPiBUaiBFVApCVCAvRjIgMTAgVGYgNjAgNzAwIFRkIChEZW1vIG5vdGljZSBvZiB0'
  || 'aGUgc3RhbmQtaW4gc2VydmVyKSBUaiBFVAplbmRzdHJlYW0KZW5kb2JqCjYgMCBvYmoKPDwgL1R5cGUgL0ZvbnQgL1N1YnR5cGUg'
  || 'L0NJREZvbnRUeXBlMCAvQmFzZUZvbnQgL1NUU29uZy1MaWdodCAvQ0lEU3lzdGVtSW5mbyA8PCAvUmVnaXN0cnkgKEFkb2JlKSAv'
  || 'T3JkZXJpbmcgKEdCMSkgL1N1cHBsZW1lbnQgMiA+PiAvRm9udERlc2NyaXB0b3IgNyAwIFIgL0RXIDEwMDAgPj4KZW5kb2JqCjcg'
  || 'MCBvYmoKPDwgL1R5cGUgL0ZvbnREZXNjcmlwdG9yIC9Gb250TmFtZSAvU1RTb25nLUxpZ2h0IC9GbGFncyA2IC9Gb250QkJveCBb'
  || 'LTI1IC0yNTQgMTAwMCA4ODBdIC9JdGFsaWNBbmdsZSAwIC9Bc2NlbnQgODgwIC9EZXNjZW50IC0xMjAgL0NhcEhlaWdodCA4ODAg'
  || 'L1N0ZW1WIDkzID4+CmVuZG9iago4IDAgb2JqCjw8IC9UeXBlIC9Gb250IC9TdWJ0eXBlIC9UeXBlMSAvQmFzZUZvbnQgL0hlbHZl'
  || 'dGljYSAvRW5jb2RpbmcgL1dpbkFuc2lFbmNvZGluZyA+PgplbmRvYmoKeHJlZgowIDkKMDAwMDAwMDAwMCA2NTUzNSBmIAowMDAw'
  || 'MDAwMDA5IDAwMDAwIG4gCjAwMDAwMDAwNTggMDAwMDAgbiAKMDAwMDAwMDExNSAwMDAwMCBuIAowMDAwMDAwMjUxIDAwMDAwIG4g'
  || 'CjAwMDAwMDAzNzMgMDAwMDAgbiAKMDAwMDAwMDcxOCAwMDAwMCBuIAowMDAwMDAwODk4IDAwMDAwIG4gCjAwMDAwMDEwNzAgMDAw'
  || 'MDAgbiAKdHJhaWxlcgo8PCAvU2l6ZSA5IC9Sb290IDEgMCBSID4+CnN0YXJ0eHJlZgoxMTY3CiUlRU9GCg=='
  where DocID between 1 and 6 and OrgID = 'DEMO01';
update Info_Notice_Docs set DocSize = 1411 where DocID between 1 and 6 and OrgID = 'DEMO01';

-- The demo manager 13800000001 has read one notice and one document.
insert or ignore into Info_Notice_Reads (DocID, UserID, ReadTimes) values
  (2, '13800000001', 1),
  (5, '13800000001', 2);
