/*
 *  can_com_api.h
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#ifndef CAN_COM_API_H
#define CAN_COM_API_H


/* 送受信データ共用体定義 */
union APIDataType {
	struct {
		UINT8	reserved1:8;
		/* With bit-fields filled from the high bit down, the table bytes 0x51 0x23 0x40 give A = 5
		   and B_1 = 1, B_2 = 0x23, B_3 = 4, which join to 0x1234. */
		UINT8	A:4;
		UINT8	B_1:4;
		UINT8	B_2:8;
		UINT8	B_3:4;
		UINT8	reserved2:4;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
	} TX1_def;
	struct {
		UINT8	reserved1:8;
		UINT8	reserved2:1;
		UINT8	D:3;
		UINT8	reserved3:4;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
		UINT8	reserved8:8;
		UINT8	reserved9:8;
	} RX1_def;
	struct {
		/* Byte 0 stays reserved because CAN-ID 0x012 is shared: the table puts 0x07 there, equal
		   to this row's data ID 0x007, while TX1 has 0x00. */
		UINT8	reserved1:8;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
		UINT8	C:8;
	} TX2_def;
	struct {
		UINT8	reserved1:8;
		UINT8	E_1:8;
		UINT8	E_2:4;
		UINT8	reserved2:4;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
	} RX2_def;
	struct {
		/* F straddles two bytes: 0x7f 0xe0 gives F_1 = 0x7f and F_2 = 7, so (F_1 << 3) | F_2 =
		   0x3ff. */
		UINT8	reserved1:1;
		UINT8	F_1:7;
		UINT8	F_2:3;
		UINT8	reserved2:5;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
		UINT8	reserved6:8;
		UINT8	reserved7:8;
		UINT8	reserved8:8;
	} RX3_def;
	struct {
		UINT8	H:8;
		UINT8	K:8;
		UINT8	G:8;
		UINT8	reserved1:8;
		UINT8	reserved2:8;
		UINT8	reserved3:8;
		UINT8	reserved4:8;
		UINT8	reserved5:8;
	} RX4_def;
	UINT8 byte[8];
	UINT16 word[4];
};

/* APIバッファ外部参照 */
extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];
extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];

/* ユーザアクセス用マクロ */
#define  A	api_snddata[0].TX1_def.A
#define  B_1	api_snddata[0].TX1_def.B_1
#define  B_2	api_snddata[0].TX1_def.B_2
#define  B_3	api_snddata[0].TX1_def.B_3
/* Received data is numbered separately from sent data, so index 0 here is row 0 of
   CANRCVDATA_TABLE. */
#define  D	api_rcvdata[0].RX1_def.D
#define  C	api_snddata[1].TX2_def.C
#define  E_1	api_rcvdata[1].RX2_def.E_1
#define  E_2	api_rcvdata[1].RX2_def.E_2
#define  F_1	api_rcvdata[2].RX3_def.F_1
#define  F_2	api_rcvdata[2].RX3_def.F_2
#define  H	api_rcvdata[3].RX4_def.H
#define  K	api_rcvdata[3].RX4_def.K
#define  G	api_rcvdata[3].RX4_def.G

#endif	/* ! CAN_COM_API_H */

