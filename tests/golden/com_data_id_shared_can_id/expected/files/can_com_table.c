/*
 *  can_com_table.c
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#include "can_cmn.h"
#include "can_com_def.h"
#include "can_com_ext.h"

/* CANIDとデータID関連テーブル */
const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {
	{ 0x012, CAN_COM_DATAID_IS_DATA },
	{ 0x300, CAN_COM_DATAID_IS_DATA },
	{ 0x301, CAN_COM_DATAID_IS_CANID },
	{ 0x400, CAN_COM_DATAID_IS_CANID }
};

/* 受信データ関連テーブル */
const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {
	{ 0x001, 3, 200, 200,
		CAN_COM_GET_DATA_CANCEL, CAN_COM_GET_DATA_ONLY,
		{ 0x01, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x002, 3, 200, 200,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,
		{ 0x02, 0xab, 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x301, 2, 0, 0,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_AND_0,
		{ 0x7f, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x400, 3, 0, 0,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,
		{ 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00 }
	}
};

/* 送信データ関連テーブル */
const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {
	{ 0x0000, 0x012, CAN_COM_PERIODIC_MODE, CAN_FALSE,
		8, 5, 100,
		{ 0x00, 0x51, 0x23, 0x40, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x007, 0x012, CAN_COM_CHGSND_PERIODIC_MODE, CAN_TRUE,
		8, 0, 50,
		{ 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff }
	}
};
/* ノード監視インデックステーブル */
const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {
		meter,
		meter,
		sensor,
		CAN_COM_NO_USE
};


